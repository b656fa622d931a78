#include "../layer/LayerFiles.h"
#include "SceneFolder.h"
#include "RootTestSupport.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/Resource.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystem.h"
#include "engine/scene2d/system/Scene2DSystemPlugin.h"

#include <gtest/gtest.h>

#include <OgreException.h>
#include <OgreManualObject.h>
#include <OgreSceneManager.h>

#include <limits>
#include <memory>

namespace
{
using Ogre::Scene2D;
using Ogre::Scene2DSystem;
using Ogre::TOgreName;
using Serialiser = Ogre::Ext::StreamSerialiser;

class MockObject : public Ogre::ICollisionObject
{
public:
    void setPosition(float x, float y, float z) override { position = Ogre::Vector3(x, y, z); }
    Ogre::Vector3 position;
};

class MockWorld : public Ogre::ICollisionWorld
{
public:
    bool rayQuery(const Ogre::Ray&, float, float&, unsigned) override { return false; }
    Ogre::ICollisionObject* createObject(const Ogre::CollisionMeshPtr& mesh) override
    {
        EXPECT_TRUE(mesh);
        objects.emplace_back(new MockObject);
        return objects.back().get();
    }
    void destroyObject(Ogre::ICollisionObject*) override { ++destroyed; }
    std::vector<std::unique_ptr<MockObject>> objects;
    int destroyed = 0;
};

class MockCollisionSystem : public Ogre::ICollisionSystem
{
public:
    Ogre::ICollisionWorld* createWorld(const std::string&) override { return nullptr; }
    void destroyWorld(Ogre::ICollisionWorld*) override {}
    void setSceneManager(Ogre::SceneManager*) override {}
    Ogre::IDecalSystem* getDecalSystem() override { return nullptr; }
    Ogre::CollisionMeshPtr createMesh(const std::uint16_t* indices, std::size_t indexCount, const float*,
                                      std::size_t vertexCount) override
    {
        EXPECT_EQ(indexCount, 6u);
        EXPECT_EQ(vertexCount, 4u);
        EXPECT_EQ(indices[1], 2u);
        return std::make_shared<Ogre::ICollisionMesh>();
    }
};

class SystemTest : public ::testing::Test
{
protected:
    SystemTest()
    {
        writeScene("one.s2d", "layers.s2lm");
        writeScene("badlayers.s2d", "damaged.s2lm");
        files.write("layers.s2lm", [](Serialiser& s) {
            s.writeChunkBegin(Ogre::LayerManager::CHUNK_ID, 3);
            const std::uint32_t count = 2;
            s.write(&count);
            LayerFiles::layerChunk(s, 4, "far");
            LayerFiles::layerChunk(s, 4, "ground");
            LayerFiles::text(s, "ground");
            const std::uint32_t merged = 0;
            s.write(&merged);
            s.writeChunkEnd(Ogre::LayerManager::CHUNK_ID);
        });
        // A layer count far beyond the file.
        files.write("damaged.s2lm", [](Serialiser& s) {
            s.writeChunkBegin(Ogre::LayerManager::CHUNK_ID, 3);
            const std::uint32_t count = 1000000;
            s.write(&count);
            s.writeChunkEnd(Ogre::LayerManager::CHUNK_ID);
        });
        files.open();
    }

    void writeScene(const std::string& name, const std::string& layers)
    {
        files.write(name, [&](Serialiser& s) {
            Ogre::Scene2DResource resource(nullptr, TOgreName(name), 1);
            Ogre::Scene2DHeader header;
            header.width = 2;
            header.height = 2;
            header.tileWidth = header.tileHeight = 512;
            header.cellWidth = 8;
            header.cellHeight = 16;
            resource.setHeader(header);
            resource.setLayerManagerFileName(TOgreName(layers));
            resource.write(s);
        });
    }

    SceneFolder files;
    Ogre::Scene2DSystemPlugin plugin;
    Scene2DSystem& system() { return *plugin.getSystem(); }

    void SetUp() override { plugin.initialise(); }
    void TearDown() override { plugin.shutdown(); }
};

TEST_F(SystemTest, OneFileUnderTwoNamesIsTwoScenesOfOneResource)
{
    EXPECT_EQ(plugin.getName(), "Scene2DSystem");
    Scene2D* a = system().loadScene(TOgreName("one.s2d"), TOgreName("A"));
    Scene2D* b = system().loadScene(TOgreName("one.s2d"), TOgreName("B"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getResource(), b->getResource());
    EXPECT_EQ(a->getLayerManager()->getNumLayers(), 2u);
    EXPECT_EQ(system().getScene(TOgreName("B")), b);

    try
    {
        system().loadScene(TOgreName("one.s2d"), TOgreName("A"));
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ(error.getDescription(), "已存在这个名字的场景A");
    }
    EXPECT_EQ(system().getScene(TOgreName("A")), a);
    EXPECT_TRUE(a->isInitialised());

    // The file stays while another scene holds it; the last one lets it go.
    system().destroyScene(a);
    EXPECT_EQ(system().getScene(TOgreName("A")), nullptr);
    EXPECT_TRUE(system().getByName(TOgreName("one.s2d")));
    system().destroyScene(TOgreName("B"));
    EXPECT_FALSE(system().getByName(TOgreName("one.s2d")));

    Scene2D* again = system().loadScene(TOgreName("one.s2d"), TOgreName("A"));
    EXPECT_EQ(system().getScene(TOgreName("A")), again);
    system().destroyScene(again);
}

TEST_F(SystemTest, ASceneThatCannotLoadLeavesItsNameFree)
{
    EXPECT_THROW(system().loadScene(TOgreName("badlayers.s2d"), TOgreName("C")), Ogre::Exception);
    EXPECT_EQ(system().getScene(TOgreName("C")), nullptr);
    EXPECT_THROW(system().loadScene(TOgreName("missing.s2d"), TOgreName("C")), Ogre::Exception);
    Scene2D* scene = system().loadScene(TOgreName("one.s2d"), TOgreName("C"));
    EXPECT_EQ(system().getScene(TOgreName("C")), scene);
    system().destroyScene(scene);
}

// The header's size decides the extent grid: one past the memory limit is refused before it is made.
TEST_F(SystemTest, AHeaderAskingTooLargeAnExtentIsRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::uint32_t width, height;
        float tileWidth;
        std::uint64_t limit; // 0: the default
        bool accepted;
    };
    const Case cases[] = {
        {"small.s2d", 2, 2, 512, 0, true},
        // About 550 MB of grid from a file of some hundred bytes.
        {"wide.s2d", 1000, 1000, 512, 0, false},
        {"huge.s2d", 0xFFFFFFFFu, 0xFFFFFFFFu, 512, 0, false},
        {"nan.s2d", 2, 2, nan, 0, false},
        {"limited.s2d", 20, 20, 512, 1000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ogre::Scene2DHeader header;
        header.width = c.width;
        header.height = c.height;
        header.tileWidth = c.tileWidth;
        files.write(c.name, [&](Serialiser& s) {
            Ogre::Scene2DResource resource(nullptr, TOgreName(c.name), 1);
            resource.setHeader(header);
            resource.write(s);
        });
    }
    files.open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        system().setExtentMemoryLimit(c.limit ? c.limit : Scene2DSystem::DEFAULT_EXTENT_MEMORY_LIMIT);
        RenderTest::LogLines log;
        if (c.accepted)
        {
            Scene2D* scene = system().loadScene(TOgreName(c.name), TOgreName("S"));
            EXPECT_LE(scene->getExtentBlock()->getDataSize(), system().getExtentMemoryLimit());
            EXPECT_GT(scene->getExtentBlock()->getDataSize(), 0u);
            system().destroyScene(scene);
            continue;
        }
        EXPECT_THROW(system().loadScene(TOgreName(c.name), TOgreName("S")), Ogre::InvalidParametersException);
        EXPECT_EQ(system().getScene(TOgreName("S")), nullptr);
        EXPECT_GE(log.count("refused: its extent grid needs"), 1);
    }
}

TEST_F(SystemTest, CreatedScenesReadNoFile)
{
    Ogre::Scene2DHeader header;
    header.width = 3;
    Scene2D* scene = system().createScene(TOgreName("made"), header);
    EXPECT_EQ(scene->getWidth(), 3u);
    EXPECT_EQ(scene->getLayerManager()->getNumLayers(), 0u);
    EXPECT_THROW(system().createScene(TOgreName("made"), header), Ogre::ItemIdentityException);
    system().destroyScene(scene);
}

TEST_F(SystemTest, GroundSquaresCoverTheExtent)
{
    MockCollisionSystem collision;
    MockWorld world;
    for (bool withWorld : {true, false})
    {
        std::unique_ptr<Scene2D> scene(
            system().createPrivateScene(TOgreName(withWorld ? "P1" : "P2"), TOgreName("one.s2d")));
        scene->getExtentBlock()->destroy();
        scene->getExtentBlock()->create(250, 90);
        world.objects.clear();
        scene->postInitialise(withWorld ? &world : nullptr, files.manager, Scene2D::RENDERER_NULL);
        if (!withWorld)
        {
            EXPECT_TRUE(scene->getCollisionObjects().empty());
            continue;
        }
        ASSERT_EQ(world.objects.size(), 3u);
        EXPECT_EQ(world.objects[2]->position, Ogre::Vector3(200, 0, 0));
        scene.reset();
        EXPECT_EQ(world.destroyed, 3);
    }
}

TEST_F(SystemTest, RendererKinds)
{
    std::unique_ptr<Scene2D> scene(system().createPrivateScene(TOgreName("R"), TOgreName("one.s2d")));
    EXPECT_EQ(scene->SetRenderer(Scene2D::RENDERER_NULL), 1);
    EXPECT_EQ(scene->SetRenderer(Scene2D::RENDERER_NULL), 0);
    try
    {
        scene->SetRenderer(4);
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidParametersException& error)
    {
        EXPECT_EQ(error.getDescription(), "设置非法的渲染器");
    }
    EXPECT_EQ(scene->getRendererKind(), Scene2D::RENDERER_NULL);
    // The layers have no canvas without the canvas system: kind 2 is refused.
    EXPECT_EQ(scene->SetRenderer(Scene2D::RENDERER_CANVAS), -1);
    EXPECT_EQ(scene->getRendererKind(), Scene2D::RENDERER_NULL);
}

TEST_F(SystemTest, FileCacheByBaseName)
{
    std::unique_ptr<Scene2D> scene(system().createPrivateScene(TOgreName("F"), TOgreName("one.s2d")));
    Ogre::DataStreamPtr first = scene->openFile("maps\\deep/layers.s2lm");
    Ogre::DataStreamPtr second = scene->openFile("layers.s2lm");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(scene->getCachedFileCount(), 1u);
    EXPECT_FALSE(scene->openFile("nothing.bin"));

    // Each caller reads at its own position.
    std::uint32_t word = 0;
    first->read(&word, 4);
    EXPECT_EQ(first->tell(), 4u);
    EXPECT_EQ(second->tell(), 0u);

    // Held files stay; touched again, a file lives 5 seconds after its holders let go.
    scene->updateFileCache(10);
    EXPECT_EQ(scene->getCachedFileCount(), 1u);
    first.reset();
    second.reset();
    scene->updateFileCache(4);
    EXPECT_EQ(scene->getCachedFileCount(), 1u);
    scene->updateFileCache(1);
    EXPECT_EQ(scene->getCachedFileCount(), 0u);

    // Opened once: gone on the next frame after it is let go.
    scene->openFile("one.s2d");
    scene->updateFileCache(0.01f);
    EXPECT_EQ(scene->getCachedFileCount(), 0u);
}

class FileList : public Ogre::ReferanceResourceVisitor
{
public:
    void visit(Ogre::Ext::Resource*, Ogre::Ext::Resource* resource, int depth) override
    {
        resources.push_back(resource->getName().toString() + "@" + std::to_string(depth));
    }
    void visitFile(Ogre::Ext::Resource*, const TOgreName& file, int depth) override
    {
        files.push_back((file.isNone() ? std::string() : file.toString()) + "@" + std::to_string(depth));
    }
    std::vector<std::string> resources;
    std::vector<std::string> files;
};

TEST_F(SystemTest, TheReferencedFileReport)
{
    Ogre::ResourcePtr file = system().load(TOgreName("one.s2d"));
    FileList list;
    static_cast<Ogre::Ext::Resource&>(*file).visitReferences(&list, nullptr, 2);
    EXPECT_EQ(list.resources, std::vector<std::string>{"one.s2d@2"});
    // Three base names (empty ones too), then the companion file.
    EXPECT_EQ(list.files, (std::vector<std::string>{"@3", "layers.s2lm@3", "@3", "one.sm@3"}));
    EXPECT_EQ(system().getScene(TOgreName("VisitRefRes_one.s2d")), nullptr);
    EXPECT_TRUE(file->isLoaded());
}

TEST_F(SystemTest, SavingWritesVersionFourWithTheSceneFiles)
{
    std::unique_ptr<Scene2D> scene(system().createPrivateScene(TOgreName("S"), TOgreName("one.s2d")));
    Ogre::DataStreamPtr data = LayerFiles::file([&](Serialiser& s) { scene->save(s); });
    Serialiser reader(data);
    const Serialiser::Chunk* chunk = reader.readChunkBegin();
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->id, Ogre::Scene2DResource::CHUNK_ID);
    EXPECT_EQ(chunk->version, 4u);
    reader.undoReadChunk(chunk->id);
    Ogre::Scene2DResource copy(nullptr, TOgreName("copy.s2d"), 9);
    copy.read(reader);
    EXPECT_EQ(copy.getHeader().width, 2u);
    EXPECT_EQ(copy.getHeader().tileWidth, 512.0f);
    EXPECT_EQ(copy.getLayerManagerFileName(), TOgreName("layers.s2lm"));
}

TEST_F(SystemTest, OnlyEntitiesHaveStandAnimations)
{
    Ogre::ManualObject* object = files.manager->createManualObject("notAnEntity");
    EXPECT_EQ(Scene2D::getStandAnimationState(object), nullptr);
    EXPECT_EQ(Scene2D::getStandAnimationState(nullptr), nullptr);
}
} // namespace
