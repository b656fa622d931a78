// Model files into template trees, and the copies callers get of them.
#include "EngineTestSupport.h"
#include "SceneObjectTestSupport.h"

#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EObjectResource.h"
#include "engine/sceneobjects/EObjectSystem.h"

#include <OgreDataStream.h>
#include <OgreResourceGroupManager.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);

using namespace SceneObjectTest;
using Ogre::EEntityObject;
using Ogre::EObject;
using Ogre::TOgreName;

namespace
{
// An object-graph file of the given top-level objects (each with its children).
Ogre::DataStreamPtr modelFile(const std::string& name, const std::vector<EObject*>& roots)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream stream(data);
        for (EObject* root : roots)
            root->addToStream(stream, 1);
        EXPECT_TRUE(stream.save());
    }
    auto* file = new Ogre::MemoryDataStream(name, data->size());
    std::memcpy(file->getPtr(), data->getMemoryPtr(), data->size());
    return Ogre::DataStreamPtr(file);
}

class EObjectSystemTest : public ::testing::Test
{
protected:
    EObjectSystemTest()
    {
        Ogre::OgreObject::registerOgreFactory(EEntityObject::getStaticClassInfo(), &mEntities);
    }
    ~EObjectSystemTest() override { Ogre::OgreObject::unregisterOgreFactory(EEntityObject::getStaticClassInfo()); }

    EEntityObject* entity(const char* name, const char* mesh)
    {
        mOwned.emplace_back(new EEntityObject(TOgreName(name)));
        mOwned.back()->setMeshName(TOgreName(mesh));
        return mOwned.back().get();
    }
    void parse(const std::string& name, const std::vector<EObject*>& roots)
    {
        Ogre::DataStreamPtr file = modelFile(name, roots);
        mSystem.parseScript(file, "General");
    }
    int logged(const std::string& text)
    {
        int n = 0;
        for (const EngineTest::LoggedLine& line : mLog.lines())
            n += line.text == text;
        return n;
    }
    std::vector<EObject*> tree(EObject* root)
    {
        struct Gather : EObject::Visitor
        {
            std::vector<EObject*> all;
            bool visit(EObject* object, int) override
            {
                all.push_back(object);
                return true;
            }
        } gather;
        root->accept(&gather);
        return gather.all;
    }
    static void destroy(EObject* root) { Ogre::EObjectResource::destroyTree(root); }

    EngineTest::CapturedEngineLog mLog;
    TestFactories mTestClasses;
    Ogre::TObjectFactory<EEntityObject> mEntities;
    Ogre::ResourceGroupManager mGroups;
    Ogre::EObjectSystem mSystem;
    std::vector<std::unique_ptr<EEntityObject>> mOwned;
};

} // namespace

TEST_F(EObjectSystemTest, FilesBecomeResourcesNamedAfterTheFileOrTheirObjects)
{
    parse("models/sword.eqs", {entity("Blade", "sword.mesh")});
    EXPECT_TRUE(mSystem.resourceExists(TOgreName("sword.eqs")));
    EXPECT_FALSE(mSystem.resourceExists(TOgreName("Blade")));

    parse("models/pair.eqs", {entity("Left", "l.mesh"), entity("Right", "r.mesh")});
    EXPECT_TRUE(mSystem.resourceExists(TOgreName("Left")));
    EXPECT_TRUE(mSystem.resourceExists(TOgreName("Right")));

    parse("other/sword.eqs", {entity("Another", "a.mesh")});
    EXPECT_EQ(logged("EObject资源重名：sword.eqs"), 1);
    EObject* copy = mSystem.loadEntityObject("sword.eqs");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(EEntityObject::castFrom(copy)->getMeshName().toString(), "sword.mesh") << "the first file stays";
    destroy(copy);
}

TEST_F(EObjectSystemTest, CopiesShareNothingAndOnlyTheyLoseTheTemplateMark)
{
    EEntityObject* hero = entity("Hero", "hero.mesh");
    hero->addChild(entity("Sword", "sword.mesh"));
    parse("models/hero.eqs", {hero});
    hero->removeChild(mOwned.back().get());

    EObject* first = mSystem.loadEntityObject("hero.eqs");
    EObject* second = mSystem.loadEntityObject("some/folder/hero.eqs");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getName().toString().rfind("hero.eqs_", 0), 0u);
    EXPECT_EQ(second->getName().getNumber(), first->getName().getNumber() + 1);
    const std::vector<EObject*> a = tree(first), b = tree(second);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_GE(a.size(), 2u);
    for (EObject* x : a)
    {
        EXPECT_FALSE(x->testFlag(EObject::Template));
        for (EObject* y : b)
            EXPECT_NE(x, y);
    }
    auto* resource = dynamic_cast<Ogre::EObjectResource*>(mSystem.getByName(TOgreName("hero.eqs")).get());
    ASSERT_NE(resource, nullptr);
    for (EObject* x : tree(resource->getRoot()))
        EXPECT_TRUE(x->testFlag(EObject::Template));
    destroy(first);
    destroy(second);
}

TEST_F(EObjectSystemTest, UnknownAndWrongModelsFallBackToTheDefaultOnce)
{
    // Without "default.eqs": null and one line.
    EXPECT_EQ(mSystem.createEntityObject("nope.eqs"), nullptr);
    EXPECT_EQ(logged("找不到模型EQS[nope.eqs]，现使用default.eqs代替。"), 1);

    parse("models/default.eqs", {entity("Box", "default.mesh")});
    auto* leaf = new TestLeaf(TOgreName("leaf"));
    parse("models/x", {leaf});
    Ogre::OgreObject::destroyObject(leaf);

    Ogre::IEObject* stand = mSystem.createEntityObject("nope.eqs");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(EEntityObject::castFrom(dynamic_cast<EObject*>(stand))->getMeshName().toString(), "default.mesh");
    EXPECT_EQ(logged("找不到模型EQS[nope.eqs]，现使用default.eqs代替。"), 2);

    Ogre::IEObject* wrong = mSystem.createEntityObject("x");
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(logged("模型不是EEntityObject[x]，现使用default.eqs代替。"), 1);
    EXPECT_NE(EEntityObject::castFrom(dynamic_cast<EObject*>(wrong)), nullptr);
    destroy(dynamic_cast<EObject*>(stand));
    destroy(dynamic_cast<EObject*>(wrong));
}
