#include "../layer/LayerFiles.h"
#include "SceneFolder.h"

#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/Stream.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystemPlugin.h"
#include "engine/scene2d/system/Scene2DSystem.h"
#include "engine/scene2d/tile/Scene2DTile.h"

#include <gtest/gtest.h>

using Ogre::TOgreName;
using Serialiser = Ogre::Ext::StreamSerialiser;

// An object of the tile files: always on the layer "ground"; counts its lifetime.
class TileInstance : public Ogre::IObjectInstance
{
    OGRE_DECLARE_CLASS(TileInstance)

public:
    TileInstance() { ++alive; }
    explicit TileInstance(const TOgreName& name) : TileInstance() { mName = name; }
    ~TileInstance() override { --alive; }
    void setScene(Ogre::IScene2D* s) override { scene = s; }
    Ogre::IScene2D* getScene() const override { return scene; }
    bool initialise() override { return true; }
    void uninitialise() override {}
    Ogre::FloatRect getPixelRect() const override { return Ogre::FloatRect(0, 20, 20, 0); }
    const TOgreName& getLayerName() const override { return layer; }
    void setLayerName(const TOgreName& name) override { layer = name; }
    TOgreName getResourceTypeName() const override { return TOgreName("TileTestType"); }

    Ogre::IScene2D* scene = nullptr;
    TOgreName layer{"ground"};
    static int alive;
};
int TileInstance::alive = 0;
OGRE_IMPLEMENT_CLASS(TileInstance, "TileInstance", &Ogre::IObjectInstance::msClassInfo);

namespace
{
// A tile file of "S2TL" chunks, each holding one instance of the given name.
void tileFile(Serialiser& s, const std::vector<std::string>& names)
{
    s.writeChunkBegin(Ogre::Scene2DTile::CHUNK_ID, 1);
    for (const std::string& name : names)
    {
        s.writeChunkBegin(Ogre::Scene2DTile::TILE_CHUNK_ID, 1);
        LayerFiles::text(s, "tile object");
        TileInstance instance;
        instance.setName(TOgreName(name));
        Ogre::Stream writer(s);
        instance.addToStream(writer, 1);
        EXPECT_TRUE(writer.save());
        s.writeChunkEnd(Ogre::Scene2DTile::TILE_CHUNK_ID);
    }
    // Another chunk among the tiles is passed over.
    s.writeChunkBegin(Ogre::makeIdentifier("XXXX"), 1);
    s.writeChunkEnd(Ogre::makeIdentifier("XXXX"));
    s.writeChunkEnd(Ogre::Scene2DTile::CHUNK_ID);
}

class TileTest : public ::testing::Test
{
protected:
    TileTest()
    {
        Ogre::OgreObject::registerOgreFactory(TileInstance::getStaticClassInfo(), &factory);
        // A version 2 scene: two tiles by key, then the sizes and the three file names.
        files.write("tiled.s2d", [](Serialiser& s) {
            s.writeChunkBegin(Ogre::Scene2DResource::CHUNK_ID, 2);
            const std::uint32_t width = 2, height = 1, count = 2, keyA = 0, keyB = 1;
            s.write(&width);
            s.write(&height);
            s.write(&count);
            s.write(&keyA);
            LayerFiles::text(s, "tiles\\a.s2t");
            s.write(&keyB);
            LayerFiles::text(s, "b.s2t");
            const float sizes[4] = {512, 512, 8, 16};
            s.write(sizes, 4);
            LayerFiles::text(s, "");
            LayerFiles::text(s, "tiled.s2lm");
            LayerFiles::text(s, "");
            s.writeChunkEnd(Ogre::Scene2DResource::CHUNK_ID);
        });
        files.write("tiled.s2lm", [](Serialiser& s) {
            s.writeChunkBegin(Ogre::LayerManager::CHUNK_ID, 2);
            const std::uint32_t layers = 1;
            s.write(&layers);
            LayerFiles::layerChunk(s, 4, "ground");
            LayerFiles::text(s, "ground");
            s.writeChunkEnd(Ogre::LayerManager::CHUNK_ID);
        });
        files.write("a.s2t", [](Serialiser& s) { tileFile(s, {"shared", "onlyA"}); });
        files.write("b.s2t", [](Serialiser& s) { tileFile(s, {"shared"}); });
        files.open();
        plugin.initialise();
    }
    ~TileTest() override
    {
        plugin.shutdown();
        Ogre::OgreObject::unregisterOgreFactory(TileInstance::getStaticClassInfo());
    }

    SceneFolder files;
    Ogre::Scene2DSystemPlugin plugin;
    Ogre::TObjectFactory<TileInstance> factory;
};

TEST_F(TileTest, AnObjectInSeveralTilesIsCreatedOnce)
{
    Ogre::Scene2D* scene = plugin.getSystem()->loadScene(TOgreName("tiled.s2d"), TOgreName("T"));
    ASSERT_EQ(scene->getSceneResource()->getTileMap().size(), 2u);
    scene->postInitialise(nullptr, files.manager, Ogre::Scene2D::RENDERER_NULL);

    Ogre::ILayer* ground = scene->getLayerManager()->getLayer(TOgreName("ground"));
    ASSERT_TRUE(ground);
    std::set<TOgreName> names;
    for (Ogre::Scene2DObjectNode* node : ground->getObjects())
    {
        auto* instance = TileInstance::castFrom(node->getObject());
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->scene, scene);
        EXPECT_EQ(node->getLoadState(), Ogre::Scene2DObjectNode::STATE_CREATED);
        names.insert(instance->getName());
    }
    EXPECT_EQ(names, (std::set<TOgreName>{TOgreName("shared"), TOgreName("onlyA")}));
    EXPECT_EQ(TileInstance::alive, 2); // the second "shared" was destroyed
    EXPECT_EQ(scene->getCachedFileCount(), 0u);

    plugin.getSystem()->destroyScene(scene);
    EXPECT_EQ(TileInstance::alive, 0);
}
} // namespace
