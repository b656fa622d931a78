// One table of cases over an engine manager and OGRE's texture manager with its engine
// helper: the same policies must hold on both.
#include "../RenderTestSupport.h"
#include "TestResources.h"

#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>
#include <OgreSkeletonManager.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace RenderTest;
using Ogre::ResourcePtr;
using Ogre::TOgreName;

struct EngineSide
{
    explicit EngineSide(OgreSetup&) {}
    TestResourceManager manager;
    static constexpr const char* TYPE = "T";
    static std::string duplicate(const std::string& name) { return "T Resource with the name " + name + " already exists."; }

    void setPolicies(bool createOnLoad, bool remove)
    {
        manager.setCreateOnLoad(createOnLoad);
        manager.setRemoveWhenUnreferenced(remove);
    }
    ResourcePtr create(const std::string& name) { return manager.create(TOgreName(name)); }
    ResourcePtr find(const std::string& name) { return manager.getByName(TOgreName(name)); }
    ResourcePtr load(const std::string& name) { return manager.load(TOgreName(name)); }
    std::pair<ResourcePtr, bool> createOrRetrieve(const std::string& name)
    {
        return manager.createOrRetrieve(TOgreName(name));
    }
    void keep(const ResourcePtr& resource) { static_cast<Ogre::Ext::Resource&>(*resource).setKeepRegistered(true); }
    bool release(const std::string& name) { return manager.releaseIfUnreferenced(TOgreName(name)); }
    void unloadUnreferenced() { manager.unloadUnreferencedResources(); }
};

struct OgreSide
{
    explicit OgreSide(OgreSetup& ogre) : helper(ogre.textures, true, false) {}
    Ogre::Ext::ResourceManagerHelper helper;
    static constexpr const char* TYPE = "Texture";
    static std::string duplicate(const std::string& name) { return "Texture with the name " + name + " already exists."; }

    void setPolicies(bool createOnLoad, bool remove)
    {
        helper.setCreateOnLoad(createOnLoad);
        helper.setRemoveWhenUnreferenced(remove);
    }
    ResourcePtr create(const std::string& name) { return helper.create(name); }
    ResourcePtr find(const std::string& name) { return helper.getByName(name); }
    ResourcePtr load(const std::string& name) { return helper.load(name); }
    std::pair<ResourcePtr, bool> createOrRetrieve(const std::string& name) { return helper.createOrRetrieve(name); }
    void keep(const ResourcePtr& resource) { helper.setKeepRegistered(*resource, true); }
    bool release(const std::string& name) { return helper.releaseIfUnreferenced(name); }
    void unloadUnreferenced() { helper.unloadUnreferencedResources(); }
};

template <class Side>
class ManagerPolicy : public ::testing::Test
{
protected:
    OgreSetup ogre;
    Side side{ogre};
};

using Sides = ::testing::Types<EngineSide, OgreSide>;
TYPED_TEST_SUITE(ManagerPolicy, Sides);

TYPED_TEST(ManagerPolicy, LoadingAnUnknownNameWithoutCreateOnLoadFails)
{
    this->side.setPolicies(false, false);
    try
    {
        this->side.load("policy_a");
        ADD_FAILURE() << "load must fail";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ(error.getDescription(),
                  std::string("找不到资源：[policy_a]，资源类型：[") + TypeParam::TYPE + "]");
        EXPECT_EQ(error.getSource(), "ResourceManager::load");
    }
    EXPECT_FALSE(this->side.find("policy_a"));
}

TYPED_TEST(ManagerPolicy, CaseVariantsMeetOneResource)
{
    const ResourcePtr first = this->side.create("dupcase.dds");
    EXPECT_EQ(this->side.find("DUPCASE.DDS"), first);
    try
    {
        this->side.create("DupCase.dds");
        ADD_FAILURE() << "a case variant is the same name";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ(error.getDescription(), TypeParam::duplicate("dupcase.dds"));
        EXPECT_EQ(error.getSource(), "ResourceManager::add");
    }
    const auto again = this->side.createOrRetrieve("DUPCASE.dds");
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first, first);
}

TYPED_TEST(ManagerPolicy, ReleaseIfUnreferencedWaitsForTheLastOutsidePointer)
{
    struct Case
    {
        bool remove;
        bool keep;
        bool forgotten;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    int n = 0;
    for (const Case& c : cases)
    {
        this->side.setPolicies(true, c.remove);
        const std::string name = "release" + std::to_string(n++);
        ResourcePtr held = this->side.create(name);
        if (c.keep)
            this->side.keep(held);
        EXPECT_FALSE(this->side.release(name));
        EXPECT_TRUE(this->side.find(name));
        held.reset();
        EXPECT_TRUE(this->side.release(name));
        EXPECT_EQ(!this->side.find(name), c.forgotten) << name;
    }
    EXPECT_FALSE(this->side.release("never_declared"));
}

TYPED_TEST(ManagerPolicy, UnreferencedWalkWithAndWithoutRemoving)
{
    this->side.setPolicies(true, false);
    ResourcePtr held = this->side.create("walk_held");
    this->side.create("walk_free");
    this->side.keep(this->side.create("walk_kept"));
    this->side.unloadUnreferenced();
    EXPECT_TRUE(this->side.find("walk_free"));
    EXPECT_TRUE(this->side.find("walk_kept"));

    this->side.setPolicies(true, true);
    this->side.unloadUnreferenced();
    EXPECT_FALSE(this->side.find("walk_free"));
    EXPECT_TRUE(this->side.find("walk_kept"));
    EXPECT_TRUE(this->side.find("walk_held"));
}

// OGRE's own resources get the engine's lines through their listeners (skeletons, as
// textures cannot load without a render system).
TEST(OgreManagerHelper, OgreResourcesLogTheirLoadsAndUnloads)
{
    OgreSetup ogre;
    Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
    Ogre::Ext::ResourceManagerHelper helper(skeletons, true, true);
    EXPECT_EQ(Ogre::Ext::ResourceManagerHelper::find(&skeletons), &helper);
    EXPECT_EQ(Ogre::Ext::ResourceManagerHelper::find(&ogre.textures), nullptr);

    struct NoLoader : Ogre::ManualResourceLoader
    {
        int loads = 0;
        void loadResource(Ogre::Resource*) override { ++loads; }
    } loader;
    ResourcePtr skeleton = helper.create("manual_line.skeleton", true, &loader);
    skeleton->load();
    EXPECT_EQ(loader.loads, 1);
    EXPECT_EQ(ogre.linesWith("载入Ogre资源: 'manual_line.skeleton'").size(), 1u);
    skeleton->unload();
    skeleton->unload();
    EXPECT_EQ(ogre.linesWith("卸载Ogre资源: 'manual_line.skeleton'").size(), 1u);
}
} // namespace
