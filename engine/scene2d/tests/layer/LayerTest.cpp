#include "../block/SceneStub.h"
#include "LayerFiles.h"

#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"

#include <gtest/gtest.h>

#include <OgreException.h>

namespace
{
using namespace LayerFiles;
using Ogre::AxisAlignedBox2D;
using Ogre::Layer;
using Ogre::TOgreName;
using Ogre::Vector2;

class LayerTest : public ::testing::Test
{
protected:
    LayerTest() { fixture.scene.layers = &manager; }

    void read(Layer& layer, const Ogre::DataStreamPtr& data)
    {
        Serialiser serialiser(data);
        layer.readLayer(serialiser);
    }

    // A version 5 or 6 chunk: bounds as that version stores them and the given objects
    // (rectangle, then the preload and postload chunks of the given ids).
    static Ogre::DataStreamPtr objectLayer(std::uint16_t version, std::uint32_t extent, std::uint32_t count,
                                           std::uint32_t preloadId, std::uint32_t declaredCount)
    {
        return file([=](Serialiser& s) {
            s.writeChunkBegin(Layer::CHUNK_ID, version);
            const bool visible = true, flag = true;
            s.write(&visible);
            s.write(&flag);
            text(s, "objects");
            s.write(&Ogre::Vector2::UNIT_SCALE);
            s.write(&Ogre::Vector2::ZERO);
            text(s, "");
            const std::uint32_t user = 9;
            s.write(&user);
            const Vector2 low(10, 20), high(300, 400);
            if (version >= 6)
            {
                const bool infinite = false;
                s.write(&infinite);
                s.write(&low);
                s.write(&high);
            }
            else
            {
                s.write(&low);
                s.write(&high);
                const std::uint32_t padding = 0;
                s.write(&extent);
                s.write(&padding);
            }
            s.write(&declaredCount);
            for (std::uint32_t i = 0; i < count; ++i)
            {
                const float rect[4] = {float(100 * i + 50), 60, float(100 * i), 10};
                s.write(rect, 4);
                s.writeChunkBegin(preloadId, 3);
                s.writeChunkEnd(preloadId);
                s.writeChunkBegin(Ogre::makeIdentifier("OBJS"), 4);
                const std::uint32_t marker = 7;
                s.write(&marker);
                s.writeChunkEnd(Ogre::makeIdentifier("OBJS"));
            }
            s.writeChunkEnd(Layer::CHUNK_ID);
        });
    }

    SceneFixture fixture;
    Ogre::LayerManager manager{&fixture.scene};
};

TEST(LayerParallax, RoundsTowardsZeroToTwoDecimals)
{
    struct Case
    {
        Vector2 raw;
        Vector2 used;
    };
    const Case cases[] = {{{0.5f, 1.005f}, {0.5f, 1.0f}},
                          {{0.555f, -0.555f}, {0.55f, -0.55f}},
                          {{1.999f, 2.0f}, {1.99f, 2.0f}},
                          // Already two decimals: kept, so that a saved factor reads back the same.
                          {{0.29f, -0.57f}, {0.29f, -0.57f}}};
    for (const Case& c : cases)
    {
        Layer layer(TOgreName("p"), nullptr);
        layer.setParallaxFactor(c.raw);
        EXPECT_EQ(layer.getRawParallaxFactor(), c.raw);
        EXPECT_FLOAT_EQ(layer.getParallaxFactor().x, c.used.x);
        EXPECT_FLOAT_EQ(layer.getParallaxFactor().y, c.used.y);
    }
}

TEST_F(LayerTest, WrittenFactorsReadBackUnchanged)
{
    // Large factors carry fewer decimals in a float: 713.29 is 713.28997..., which must not
    // lose another hundredth on every save and load.
    const Vector2 raws[] = {{713.296875f, 0.5000656f}, {713.29f, -713.29f}, {0.29f, -0.57f},
                            {1.005f, -1.999f},         {99999.37f, 1e7f},   {-0.001f, 2.5e-7f}};
    for (const Vector2& raw : raws)
    {
        Layer written(TOgreName("factor"), &manager);
        written.setParallaxFactor(raw);
        Layer copy(TOgreName("TempName"), &manager);
        read(copy, file([&](Serialiser& s) { written.writeLayer(s); }));
        EXPECT_EQ(copy.getParallaxFactor(), written.getParallaxFactor()) << raw.x << ", " << raw.y;
        EXPECT_EQ(copy.getRawParallaxFactor(), written.getParallaxFactor()) << raw.x << ", " << raw.y;
    }
}

TEST_F(LayerTest, VersionFourKeepsTheSceneBoundsAndHoldsNoObjects)
{
    Layer layer(TOgreName("TempName"), &manager);
    read(layer, file([](Serialiser& s) { layerChunk(s, 4, "old"); }));
    EXPECT_EQ(layer.getName(), TOgreName("old"));
    const AxisAlignedBox2D& box = layer.getQuadTree().getWorldBox();
    ASSERT_TRUE(box.isFinite());
    EXPECT_EQ(box.getMinimum(), Vector2(0, 0));
    EXPECT_EQ(box.getMaximum(), fixture.scene.pixelSize);
    EXPECT_TRUE(layer.getObjects().empty());
}

TEST_F(LayerTest, ObjectRecordsBecomeNodesInTheTree)
{
    Layer layer(TOgreName("TempName"), &manager);
    read(layer, objectLayer(6, 0, 2, Ogre::makeIdentifier("BKOS"), 2));
    EXPECT_TRUE(layer.getFlag());
    EXPECT_EQ(layer.getUserValue(), 9u);
    EXPECT_EQ(layer.getQuadTree().getWorldBox().getMaximum(), Vector2(300, 400));
    ASSERT_EQ(layer.getObjects().size(), 2u);
    for (Ogre::Scene2DObjectNode* node : layer.getObjects())
    {
        EXPECT_EQ(node->getLayer(), &layer);
        EXPECT_TRUE(node->getQuadTreeNode());
        // Rectangles are normalised; an empty chunk gives no data, a full one is kept whole.
        EXPECT_EQ(node->getBounds().getMinimum().y, 10);
        EXPECT_EQ(node->getBounds().getMaximum().y, 60);
        EXPECT_FALSE(node->getPreloadData());
        ASSERT_TRUE(node->getPostloadData());
        EXPECT_EQ(node->getPostloadData()->size(), Serialiser::CHUNK_HEADER_SIZE + 4);
    }
}

TEST_F(LayerTest, VersionFiveBoxExtents)
{
    const std::pair<std::uint32_t, AxisAlignedBox2D::Extent2D> cases[] = {
        {0, AxisAlignedBox2D::EXTENT_NULL},
        {1, AxisAlignedBox2D::EXTENT_FINITE},
        {2, AxisAlignedBox2D::EXTENT_INFINITE},
        {7, AxisAlignedBox2D::EXTENT_NULL}};
    for (const auto& c : cases)
    {
        Layer layer(TOgreName("TempName"), &manager);
        read(layer, objectLayer(5, c.first, 0, 0, 0));
        EXPECT_EQ(layer.getQuadTree().getWorldBox().getExtent(), c.second) << c.first;
    }
}

TEST_F(LayerTest, DamagedObjectRecordsAreRefused)
{
    {
        // Another chunk where the preload data should be.
        Layer layer(TOgreName("TempName"), &manager);
        try
        {
            read(layer, objectLayer(6, 0, 1, Ogre::makeIdentifier("XXXX"), 1));
            FAIL() << "no exception";
        }
        catch (const Ogre::RuntimeAssertionException& error)
        {
            EXPECT_EQ(error.getDescription(), "非法的preload数据[objects]");
        }
    }
    {
        // A count far beyond the bytes left is refused before anything is made.
        Layer layer(TOgreName("TempName"), &manager);
        EXPECT_THROW(read(layer, objectLayer(6, 0, 1, Ogre::makeIdentifier("BKOS"), 0x7FFFFFFF)), Ogre::Exception);
        EXPECT_TRUE(layer.getObjects().empty());
    }
}

TEST_F(LayerTest, AnEmptyLayerWritesTheDefaultBox)
{
    Layer written(TOgreName("empty"), &manager);
    written.setParallaxFactor(Vector2(0.5f, 0.5f));
    written.setOffset(Vector2(3, 4));
    written.setUserValue(5);
    Ogre::DataStreamPtr data = file([&](Serialiser& s) { written.writeLayer(s); });

    Layer copy(TOgreName("TempName"), &manager);
    read(copy, data);
    EXPECT_EQ(copy.getName(), TOgreName("empty"));
    EXPECT_EQ(copy.getParallaxFactor(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(copy.getOffset(), Vector2(3, 4));
    EXPECT_EQ(copy.getUserValue(), 5u);
    const AxisAlignedBox2D& box = copy.getQuadTree().getWorldBox();
    ASSERT_TRUE(box.isFinite());
    EXPECT_EQ(box.getMinimum(), Vector2(-0.5f, -0.5f));
    EXPECT_EQ(box.getMaximum(), Vector2(0.5f, 0.5f));
}

TEST_F(LayerTest, RangeTests)
{
    Layer layer(TOgreName("range"), &manager);
    layer.updateRange(Vector2(100, 100), Vector2(50, 50), Vector2(100, 100), false, nullptr);
    AxisAlignedBox2D infinite;
    infinite.setInfinite();
    struct Case
    {
        AxisAlignedBox2D box;
        bool load;
        bool keep;
    };
    const Case cases[] = {
        {AxisAlignedBox2D(), false, false},
        {infinite, true, true},
        {AxisAlignedBox2D(150, 150, 200, 200), true, false}, // touches the load rectangle's corner
        {AxisAlignedBox2D(150.5f, 100, 200, 120), false, false},
        {AxisAlignedBox2D(110, 110, 120, 120), true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(layer.intersectsLoadRect(c.box), c.load);
        EXPECT_EQ(layer.intersectsKeepRect(c.box), c.keep);
    }
}

TEST_F(LayerTest, UserValueOfTheObjectLayerStays)
{
    manager.CreateLayer(TOgreName("ground"));
    Ogre::ILayer* ground = manager.getLayer(TOgreName("ground"));
    ground->setUserValue(3);
    manager.setObjectLayer(ground);
    ground->setUserValue(4);
    EXPECT_EQ(ground->getUserValue(), 3u);
}

TEST_F(LayerTest, NodesEnterAndLeaveTheRange)
{
    Layer layer(TOgreName("range"), &manager);
    auto* near = new Ogre::Scene2DObjectNode(&fixture.scene);
    near->setBounds(AxisAlignedBox2D(10, 10, 20, 20));
    auto* far = new Ogre::Scene2DObjectNode(&fixture.scene);
    far->setBounds(AxisAlignedBox2D(800, 800, 810, 810));
    layer.addObject(near);
    layer.addObject(far);
    layer.getQuadTree()._updateSceneGraph();

    layer.updateRange(Vector2(0, 0), Vector2(100, 100), Vector2(100, 100), false, nullptr);
    EXPECT_EQ(layer.getNodesInRange(), Ogre::ILayer::ObjectSet{near});
    EXPECT_TRUE(near->isActive());
    EXPECT_FALSE(far->isActive());
    EXPECT_EQ(near->getLoadState(), Ogre::Scene2DObjectNode::STATE_PRELOADED);
    layer.finishLoading(nullptr);
    EXPECT_EQ(near->getLoadState(), Ogre::Scene2DObjectNode::STATE_CREATED);

    layer.updateRange(Vector2(800, 800), Vector2(100, 100), Vector2(100, 100), false, nullptr);
    EXPECT_EQ(layer.getNodesInRange(), Ogre::ILayer::ObjectSet{far});
    EXPECT_FALSE(near->isActive());
    EXPECT_TRUE(far->isActive());

    layer.removeObject(far);
    EXPECT_EQ(far->getLayer(), nullptr);
    EXPECT_TRUE(layer.getNodesInRange().empty());
    delete far;
}
} // namespace
