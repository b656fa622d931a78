#include "../block/SceneStub.h"

#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/resource/Resource.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/render/resource/ResourceLoaderObjectFactory.h"
#include "engine/render/resource/ResourceManager.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
using Ogre::Scene2DObjectNode;
using Ogre::TOgreName;

class CountedResource : public Ogre::Ext::Resource
{
public:
    using Ogre::Ext::Resource::Resource;
    ~CountedResource() override { unload(); }
    static std::atomic<int> loads;
    static std::thread::id loadedOn;

protected:
    void loadImpl() override
    {
        // Wide enough for a second thread to arrive while the first loads.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++loads;
        loadedOn = std::this_thread::get_id();
    }
    void unloadImpl() override {}
    size_t calculateSize() const override { return 0; }
};
std::atomic<int> CountedResource::loads{0};
std::thread::id CountedResource::loadedOn;

class CountedManager : public Ogre::Ext::ResourceManager
{
public:
    CountedManager()
    {
        setResourceType(TOgreName("NodeTestType"));
        registerWithGroupManager();
    }

protected:
    Ogre::Ext::Resource* createImpl(const TOgreName& name, Ogre::ResourceHandle handle, bool isManual,
                                    Ogre::ManualResourceLoader* loader, const Ogre::NameValuePairList*) override
    {
        return new CountedResource(this, name, handle, isManual, loader);
    }
};
} // namespace

// A placed object of the tests: counts its setup and teardown.
class FakeInstance : public Ogre::IObjectInstance
{
    OGRE_DECLARE_CLASS(FakeInstance)

public:
    FakeInstance() = default;
    explicit FakeInstance(const TOgreName& name) { mName = name; }
    ~FakeInstance() override { ++destroyed; }
    void setScene(Ogre::IScene2D* s) override { scene = s; }
    Ogre::IScene2D* getScene() const override { return scene; }
    bool initialise() override { return ++initialised, true; }
    void uninitialise() override { ++uninitialised; }
    Ogre::FloatRect getPixelRect() const override { return Ogre::FloatRect(40, 30, 10, 5); }
    const TOgreName& getLayerName() const override { return layer; }
    void setLayerName(const TOgreName& name) override { layer = name; }
    TOgreName getResourceTypeName() const override { return TOgreName("NodeTestType"); }

    Ogre::IScene2D* scene = nullptr;
    TOgreName layer;
    static int initialised, uninitialised, destroyed;
};
int FakeInstance::initialised = 0;
int FakeInstance::uninitialised = 0;
int FakeInstance::destroyed = 0;
OGRE_IMPLEMENT_CLASS(FakeInstance, "FakeInstance", &Ogre::IObjectInstance::msClassInfo);

namespace
{
class NodeTest : public ::testing::Test
{
protected:
    NodeTest()
    {
        Ogre::OgreObject::registerOgreFactory(Ogre::ResourceLoaderObject::getStaticClassInfo(), &loaders);
        Ogre::OgreObject::registerOgreFactory(FakeInstance::getStaticClassInfo(), &instances);
        CountedResource::loads = 0;
    }
    ~NodeTest() override
    {
        Ogre::OgreObject::unregisterOgreFactory(Ogre::ResourceLoaderObject::getStaticClassInfo());
        Ogre::OgreObject::unregisterOgreFactory(FakeInstance::getStaticClassInfo());
    }

    // The shared-objects chunk naming the resource, as a layer keeps it.
    Ogre::DataStreamPtr preloadData(const char* resourceName)
    {
        Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(256));
        {
            Ogre::ResourcePtr resource = manager.create(TOgreName(resourceName));
            Ogre::Stream writer(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
            auto* loader = new Ogre::ResourceLoaderObject(resource);
            loader->addToStream(writer, 0);
            EXPECT_TRUE(writer.saveSharedObjects());
            Ogre::ResourceLoaderObject::releaseLoaders(writer);
        }
        manager.removeAll();
        data->seek(0);
        return data;
    }

    SceneFixture fixture;
    CountedManager manager;
    Ogre::ResourceLoaderObjectFactory loaders;
    Ogre::TObjectFactory<FakeInstance> instances;
};

TEST_F(NodeTest, StepsOutOfOrderAreRefused)
{
    Scene2DObjectNode node(&fixture.scene);
    node.setActive(true);
    EXPECT_FALSE(node.loadResources(true));
    EXPECT_FALSE(node.createObject());
    ASSERT_TRUE(node.preload(true));
    EXPECT_FALSE(node.createObject());
    EXPECT_EQ(node.getLoadState(), Scene2DObjectNode::STATE_PRELOADED);
}

TEST_F(NodeTest, PreloadListsTheResourcesOnce)
{
    Scene2DObjectNode node(&fixture.scene);
    node.setPreloadData(preloadData("needed"));
    ASSERT_TRUE(node.preload(true));
    ASSERT_TRUE(node.preload(true));
    const Scene2DObjectNode::PendingList expected{{TOgreName("NodeTestType"), TOgreName("needed")}};
    EXPECT_EQ(node.getPendingResources(), expected);
    EXPECT_EQ(CountedResource::loads, 0);
}

// Loader threads only find the records; the load, which makes GL objects, waits for the main thread.
TEST_F(NodeTest, TwoLoaderThreadsPrepareOnceAndTheMainThreadLoads)
{
    Scene2DObjectNode node(&fixture.scene);
    node.setPreloadData(preloadData("shared"));
    node.setActive(true);
    ASSERT_TRUE(node.preload(true));
    std::thread first([&] { node.loadResources(true); });
    std::thread second([&] { node.loadResources(true); });
    first.join();
    second.join();
    EXPECT_EQ(CountedResource::loads, 0);
    EXPECT_EQ(node.getPreparedResourceCount(), 1u);
    EXPECT_EQ(node.getLoadedResourceCount(), 0u);
    EXPECT_TRUE(node.getPendingResources().empty());
    EXPECT_EQ(node.getLoadState(), Scene2DObjectNode::STATE_RESOURCES_LOADED);

    ASSERT_TRUE(node.createObject());
    EXPECT_EQ(CountedResource::loads, 1);
    EXPECT_EQ(CountedResource::loadedOn, std::this_thread::get_id());
    EXPECT_EQ(node.getPreparedResourceCount(), 0u);
    EXPECT_EQ(node.getLoadedResourceCount(), 1u);

    node.releaseResources();
    EXPECT_EQ(node.getLoadedResourceCount(), 0u);
    Ogre::ResourcePtr shared = manager.getByName(TOgreName("shared"));
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->isLoaded()); // nobody else held it
}

TEST_F(NodeTest, ANodeAroundALiveInstance)
{
    FakeInstance::initialised = FakeInstance::uninitialised = FakeInstance::destroyed = 0;
    auto* instance = static_cast<FakeInstance*>(Ogre::OgreObject::createObject(TOgreName("FakeInstance"), TOgreName("i")));
    ASSERT_TRUE(instance);
    Scene2DObjectNode node(&fixture.scene, instance);
    EXPECT_EQ(instance->scene, &fixture.scene);
    EXPECT_EQ(node.getLoadState(), Scene2DObjectNode::STATE_CREATED);
    EXPECT_EQ(node.getBounds().getMinimum(), Ogre::Vector2(10, 5));
    EXPECT_EQ(node.getBounds().getMaximum(), Ogre::Vector2(40, 30));

    node.setActive(true);
    EXPECT_TRUE(node.createObject());
    EXPECT_FALSE(node.preload(true));
    EXPECT_FALSE(node.loadResources(true));
    EXPECT_EQ(FakeInstance::initialised, 0);

    EXPECT_FALSE(node.unloadObject(false)); // still active
    EXPECT_EQ(node.getObject(), instance);
    EXPECT_TRUE(node.unloadObject(true));
    EXPECT_EQ(node.getObject(), nullptr);
    EXPECT_EQ(node.getLoadState(), Scene2DObjectNode::STATE_EMPTY);
    EXPECT_EQ(FakeInstance::uninitialised, 1);
    EXPECT_EQ(FakeInstance::destroyed, 1);
    EXPECT_FALSE(node.unloadObject(true)); // nothing left
}
} // namespace
