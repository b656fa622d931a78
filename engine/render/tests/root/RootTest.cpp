#include "../RootTestSupport.h"

#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/netfs/AsyncFileSystem.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/mesh/MeshCodec.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/netfs/NetFileSystemWorkQueue.h"
#include "engine/render/resfile/ResourceFileManager.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/root/DrawUPSetting.h"
#include "engine/render/root/MovableObjectFactory.h"
#include "engine/render/root/Plugin.h"
#include "engine/render/particle/BillboardSet.h"
#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/root/Root.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/root/RootTable.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/staticgeom/StaticGeometry.h"
#include "engine/render/texture/ResourceLoadingFallback.h"
#include "engine/render/workqueue/DefaultWorkQueue.h"

#include <OgreCodec.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreFrameListener.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreResourceGroupManager.h>
#include <OgreWorkQueue.h>

#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace
{
using Ogre::Ext::Root;

class MessagePlugin : public Ogre::Ext::Plugin
{
public:
    MessagePlugin(const std::string& name, bool accepts) : mName(name), mAccepts(accepts) {}
    const Ogre::String& getName() const override { return mName; }
    void install() override {}
    void initialise() override {}
    void shutdown() override {}
    void uninstall() override {}
    bool handleMessage(const Ogre::String& name, const Ogre::String& value, Ogre::String* result) override
    {
        ++calls;
        lastMessage = name + "=" + value;
        if (mAccepts && result)
            result->append("ok");
        return mAccepts;
    }
    int calls = 0;
    std::string lastMessage;

private:
    std::string mName;
    bool mAccepts;
};

class CountingLoader : public Ogre::AsyncFileSystem
{
public:
    void requestData(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}
    void asyncOpen(const Ogre::AsyncOpenFileRequest&, std::uint16_t) override {}
    void asyncTouch(const Ogre::AsyncOpenFileRequest&, std::uint16_t) override {}
    void asyncUnTouch(const Ogre::TOgreName&) override {}
    void raisePriority(const std::shared_ptr<Ogre::DownloadFileData>&, std::uint16_t) override {}
    void update() override { ++*updates; }
    std::shared_ptr<int> updates = std::make_shared<int>(0);
};

class RootTest : public ::testing::Test
{
protected:
    RenderTest::ScopedWorkDir m_dir;
};

TEST_F(RootTest, OnlyTheFirstAcceptingPluginSeesAMessageAndRefusalsAreReported)
{
    Root root("", "ogre.cfg", "ogre.log");
    MessagePlugin refusing("refusing", false), first("first", true), second("second", true);
    root.installPlugin(&refusing);
    root.installPlugin(&first);
    root.installPlugin(&second);

    Ogre::String result;
    EXPECT_TRUE(root.sendPluginMessage("fog", "on", &result));
    EXPECT_EQ(refusing.calls, 1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.lastMessage, "fog=on");
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(result, "ok");

    root.uninstallPlugin(&first);
    root.uninstallPlugin(&second);
    result = "before:";
    EXPECT_FALSE(root.sendPluginMessage("fog", "off", &result));
    EXPECT_EQ(result, std::string("before:") + "没有任何插件接受消息：" + "fog" + "off");
    // Without a result text nothing is written anywhere and the walk still happens.
    EXPECT_FALSE(root.sendPluginMessage("fog", "off", nullptr));
    EXPECT_EQ(refusing.calls, 3);
    root.uninstallPlugin(&refusing);
}

TEST_F(RootTest, WorkQueueIsTheDefaultQueueNamedRootWithOneWorkerAndTenMilliseconds)
{
    Root root("", "ogre.cfg", "ogre.log");
    Ogre::WorkQueue* queue = root.getWorkQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(static_cast<Ogre::Ext::DefaultWorkQueueBase*>(queue)->getName(), "Root");
    EXPECT_EQ(queue->getResponseProcessingTimeLimit(), 10u);
    auto* standard = dynamic_cast<Ogre::Ext::DefaultWorkQueue*>(queue);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getWorkerThreadCount(), 1u);
    EXPECT_EQ(dynamic_cast<Ogre::NetFileSystemWorkQueue*>(queue), nullptr);
}

TEST_F(RootTest, WithDownloadsTheQueueIsTheNetworkQueueAndEveryFrameUpdatesTheFileSystem)
{
    Ogre::BaseRoot base;
    base.initialise("ogre.log");
    auto* loader = new CountingLoader;
    std::shared_ptr<int> updates = loader->updates;
    Ogre::NetFileSystem::getSingleton().setAsyncFileSystem(loader);
    {
        Root root("", "ogre.cfg", "ogre.log");
        Ogre::WorkQueue* queue = root.getWorkQueue();
        ASSERT_NE(dynamic_cast<Ogre::NetFileSystemWorkQueue*>(queue), nullptr);
        EXPECT_EQ(static_cast<Ogre::Ext::DefaultWorkQueueBase*>(queue)->getName(), "Root");
        EXPECT_EQ(static_cast<Ogre::Ext::DefaultWorkQueue*>(queue)->getWorkerThreadCount(), 1u);

        const int before = *updates;
        EXPECT_TRUE(root._fireFrameStarted());
        EXPECT_TRUE(root._fireFrameEnded());
        EXPECT_EQ(*updates, before + 1);
    }
    // The base root was the caller's and outlives the engine root.
    EXPECT_NE(Ogre::BaseRoot::getSingletonPtr(), nullptr);
    base.shutdown();
}

TEST_F(RootTest, NamedFrameListenersAreFoundByNameAndForgottenOnRemoval)
{
    Root root("", "ogre.cfg", "ogre.log");
    struct Counting : Ogre::FrameListener
    {
        bool frameStarted(const Ogre::FrameEvent&) override
        {
            ++frames;
            return true;
        }
        int frames = 0;
    } a, b;
    EXPECT_TRUE(root.addFrameListener(&a, "camera"));
    EXPECT_FALSE(root.addFrameListener(&b, "camera"));
    EXPECT_EQ(root.getFrameListener("camera"), &a);
    root._fireFrameStarted();
    EXPECT_EQ(a.frames, 1);
    EXPECT_EQ(b.frames, 0);
    root.removeFrameListener(&a);
    EXPECT_EQ(root.getFrameListener("camera"), nullptr);
    root._fireFrameStarted();
    EXPECT_EQ(a.frames, 1);
    EXPECT_TRUE(root.addFrameListener(&b, "camera"));
}

TEST_F(RootTest, MovableObjectFactoriesAreWrappedOnceAndStreamlessOnesRefuseStreams)
{
    {
        Root root("", "ogre.cfg", "ogre.log");
        for (const char* name : {"Entity", "Light", "BillboardSet"})
        {
            EXPECT_TRUE(Ogre::OgreObject::hasFactory(Ogre::TOgreName(name))) << name;
            EXPECT_NE(root.getMovableObjectObjectFactory(name), nullptr) << name;
        }
        for (const char* name : {"ManualObject", "BillboardChain", "RibbonTrail"})
            EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName(name))) << name;

        struct Case
        {
            const char* type;
            const char* text;
        };
        const Case cases[] = {{"ManualObject", "ManualObjectFactory没有实现StreamFactory"},
                              {"BillboardChain", "BillboardChainFactory没有实现StreamFactory"},
                              {"RibbonTrail", "RibbonTrailFactory没有实现StreamFactory"}};
        for (const Case& c : cases)
        {
            Ogre::Ext::MovableObjectFactory* factory = root.getMovableObjectObjectFactory(c.type);
            ASSERT_NE(factory, nullptr) << c.type;
            Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(16));
            Ogre::Ext::StreamSerialiser reader(data, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
            Ogre::Stream stream(reader);
            try
            {
                factory->createAndLoad(stream);
                ADD_FAILURE() << c.type << " created from a stream";
            }
            catch (const Ogre::UnimplementedException& e)
            {
                EXPECT_EQ(e.getDescription(), c.text);
                EXPECT_EQ(e.getSource(), "");
            }
        }
    }
    for (const char* name : {"Entity", "Light", "BillboardSet"})
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName(name))) << name;
}

TEST_F(RootTest, TableRowsLiveAsLongAsTheRootAndASecondRootStartsAgain)
{
    for (int round = 0; round < 2; ++round)
    {
        {
            Root root("", "ogre.cfg", "ogre.log");
            EXPECT_EQ(Root::getEngineSingletonPtr(), &root);
            ASSERT_NE(Ogre::DrawUPSetting::getSingletonPtr(), nullptr);
            EXPECT_NE(Ogre::ResourceFileManager::getSingletonPtr(), nullptr);
            auto* fallback = Ogre::Ext::ResourceLoadingFallback::getSingletonPtr();
            ASSERT_NE(fallback, nullptr);
            EXPECT_EQ(Ogre::ResourceGroupManager::getSingleton().getLoadingListener(), fallback);
            EXPECT_TRUE(Ogre::Codec::isCodecRegistered("png")) << "FreeImage codec, round " << round;
            // Meshes decode through the engine's codec, with the mesh manager's policies.
            EXPECT_NE(dynamic_cast<Ogre::Ext::MeshCodec*>(Ogre::Codec::getCodec("mesh")), nullptr);
            EXPECT_NE(Ogre::Ext::MeshLoading::meshManagerHelper(), nullptr);
        }
        EXPECT_FALSE(Ogre::Ext::MeshLoading::isInstalled());
        EXPECT_EQ(Root::getEngineSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::DrawUPSetting::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::ResourceFileManager::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::Ext::ResourceLoadingFallback::getSingletonPtr(), nullptr);
        EXPECT_EQ(Ogre::BaseRoot::getSingletonPtr(), nullptr);
    }
}

TEST_F(RootTest, EachFactoryOfTheTableCreatesItsClass)
{
    std::size_t count = 0;
    const Ogre::Ext::RootTableRow* rows = Ogre::Ext::rootTable(count);
    int factories = 0;
    {
        Root root("", "ogre.cfg", "ogre.log");
        // Nodes go into a scene manager of the root.
        root.createSceneManager(Ogre::Ext::SceneManager::TYPE_NAME, "scene");
        // OGRE's node is abstract: a scene node stands for it; bones exist only inside
        // their skeleton and are refused.
        const std::map<std::string, const char*> otherClass = {{"Node", "SceneNode"}, {"Bone", nullptr}};
        for (std::size_t i = 0; i < count; ++i)
        {
            if (rows[i].kind != Ogre::Ext::RootTableRow::OBJECT_FACTORY)
                continue;
            ++factories;
            auto other = otherClass.find(rows[i].name);
            const char* expected = other == otherClass.end() ? rows[i].name : other->second;
            Ogre::OgreObject* made = Ogre::OgreObject::createObject(Ogre::TOgreName(rows[i].name), Ogre::TOgreName("x"));
            if (!expected)
            {
                EXPECT_EQ(made, nullptr) << rows[i].name;
                continue;
            }
            ASSERT_NE(made, nullptr) << rows[i].name;
            EXPECT_STREQ(made->getClassInfo()->getName().c_str(), expected);
            EXPECT_TRUE(Ogre::OgreObject::destroyObject(made));
        }
        EXPECT_EQ(root.getObjectFactories().size(), std::size_t(factories));
    }
    EXPECT_GE(factories, 2);
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].kind == Ogre::Ext::RootTableRow::OBJECT_FACTORY)
            EXPECT_FALSE(Ogre::OgreObject::hasFactory(Ogre::TOgreName(rows[i].name))) << rows[i].name;
}

TEST_F(RootTest, DrawUPBuffersLiveInSystemMemory)
{
    Root root("", "ogre.cfg", "ogre.log");
    Ogre::DrawUPSetting& setting = *Ogre::DrawUPSetting::getSingletonPtr();
    EXPECT_FALSE(setting.getUseDrawUP());
    setting.setUseDrawUP(true);
    Ogre::HardwareVertexBufferSharedPtr vertices = setting.createVertexBuffer(12, 4);
    ASSERT_TRUE(vertices);
    EXPECT_NE(dynamic_cast<Ogre::DefaultHardwareVertexBuffer*>(vertices.get()), nullptr);
    EXPECT_EQ(vertices->getSizeInBytes(), 48u);
    Ogre::HardwareIndexBufferSharedPtr indices = setting.createIndexBuffer(6);
    ASSERT_TRUE(indices);
    EXPECT_EQ(indices->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
    EXPECT_EQ(indices->getNumIndexes(), 6u);
}
// The reflection pieces come with the root: the engine's scene managers and static
// geometry, binary materials through resource groups. The base services outlive the
// roots, as the display layer's do: a second root in the same process starts as cleanly
// as the first after it is gone.
TEST_F(RootTest, RootStartsTheEngineSceneManagersAndBinaryMaterialsAgainAndAgain)
{
    Ogre::BaseRoot base;
    base.initialise("ogre.log");
    const Ogre::TOgreName unitClass("TextureUnitState");
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        {
        Root root("", "ogre.cfg", "ogre.log");
        // What the render system would bring: units look their textures up.
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::DefaultTextureManager textures;
        ASSERT_NE(Ogre::PropertySystem::getSingletonPtr(), nullptr);
        EXPECT_NE(Ogre::PropertySystem::getSingletonPtr()->getPropertySet(unitClass), nullptr);
        EXPECT_TRUE(Ogre::OgreObject::hasFactory(unitClass));

        Ogre::SceneManager* scene = root.createSceneManager("NewLife", "scene");
        auto* engineScene = dynamic_cast<Ogre::Ext::SceneManager*>(scene);
        ASSERT_NE(engineScene, nullptr);
        EXPECT_EQ(scene->getTypeName(), "NewLife");
        EXPECT_NE(dynamic_cast<Ogre::Ext::StaticGeometry*>(engineScene->createEngineStaticGeometry("static")),
                  nullptr);

        // A ".matbin" saved from a material with a scrolling unit, read back by the
        // resource groups.
        const std::string name = "binary_" + std::to_string(round);
        Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
        {
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
            material->removeAllTechniques();
            Ogre::TextureUnitState* unit = material->createTechnique()->createPass()->createTextureUnitState("t.dds");
            Ogre::Ext::TextureUnitStateAdapter::of(unit)->setScrollAnimation(0.25f, 0.25f);
            Ogre::Stream saving(data);
            ASSERT_TRUE(Ogre::Ext::MaterialAdapter::of(material.get())->addToStream(saving, 1));
            ASSERT_TRUE(saving.saveSharedObjects());
            ASSERT_TRUE(saving.saveObjects());
            Ogre::Ext::MaterialAdapter::forget(material.get());
            Ogre::MaterialManager::getSingleton().remove(material);
        }
        std::vector<char> bytes(data->tell());
        data->seek(0);
        data->read(bytes.data(), bytes.size());
        std::filesystem::create_directory("matbin");
        std::ofstream("matbin/all.matbin", std::ios::binary).write(bytes.data(), bytes.size());
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation("matbin", "FileSystem", "MatBin");
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("MatBin");
        Ogre::MaterialPtr loaded = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
        ASSERT_TRUE(loaded);
        auto* unit =
            Ogre::Ext::TextureUnitStateAdapter::of(loaded->getTechnique(0)->getPass(0)->getTextureUnitState(0));
        ASSERT_EQ(unit->getEffects().size(), 1u);
        EXPECT_EQ(static_cast<Ogre::UVEffect*>(unit->getEffects()[0])->mSpeed, 0.25f);
        std::filesystem::remove_all("matbin");
        }
        EXPECT_EQ(Ogre::PropertySystem::getSingletonPtr()->getPropertySet(unitClass), nullptr);
        EXPECT_FALSE(Ogre::OgreObject::hasFactory(unitClass));
    }
    base.shutdown();
}
TEST_F(RootTest, BillboardSetsAreMadeByClassNameAsTheEnginesSets)
{
    Root root("", "ogre.cfg", "ogre.log");
    Ogre::SceneManager* scene = root.createSceneManager(Ogre::Ext::SceneManager::TYPE_NAME);
    // A billboard set takes the default material, which OGRE makes with its first window.
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::OgreObject* made = Ogre::OgreObject::createObject(Ogre::TOgreName("BillboardSet"), Ogre::TOgreName("halo"));
    auto* adapter = Ogre::Ext::BillboardSetAdapter::castFrom(made);
    ASSERT_NE(adapter, nullptr);
    ASSERT_TRUE(scene->hasBillboardSet("halo"));
    EXPECT_EQ(&adapter->getSet(), scene->getBillboardSet("halo"));
    EXPECT_NE(dynamic_cast<Ogre::Ext::BillboardSet*>(scene->getBillboardSet("halo")), nullptr);
    // The name is taken now.
    EXPECT_EQ(Ogre::OgreObject::createObject(Ogre::TOgreName("BillboardSet"), Ogre::TOgreName("halo")), nullptr);
}
} // namespace
