#include "../block/SceneStub.h"
#include "LayerFiles.h"

#include "engine/scene2d/layer/IScene2DProgress.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"

#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreSceneNode.h>

namespace
{
using namespace LayerFiles;
using Ogre::LayerManager;
using Ogre::TOgreName;

struct Report
{
    float fraction;
    std::string text;
};

class Progress : public Ogre::IScene2DProgress
{
public:
    void notify(float fraction, const std::string& text) override { reports.push_back({fraction, text}); }
    std::vector<Report> reports;
};

class LayerManagerTest : public ::testing::Test
{
protected:
    void read(LayerManager& manager, const Ogre::DataStreamPtr& data)
    {
        Serialiser serialiser(data);
        manager.readLayerManager(serialiser);
    }

    SceneFixture fixture;
};

TEST_F(LayerManagerTest, LoadOrderPutsTheObjectLayerAndWhatLiesBehindItFirst)
{
    LayerManager manager(&fixture.scene);
    read(manager, managerFile(3, {"l0", "l1", "l2", "l3", "l4"}, "l2", {"l4"}));
    ASSERT_EQ(manager.getNumLayers(), 5u);
    EXPECT_EQ(manager.getObjectLayer(), manager.getLayer(2));
    EXPECT_TRUE(manager.isLayerMerged(manager.getLayer(4)));
    EXPECT_EQ(manager.getLoadOrder(), (LayerManager::LoadOrder{4, 2, 1, 0, 3}));

    // Layers are visited from the back of the load order.
    Progress progress;
    manager.loadLayers(Ogre::Vector2::ZERO, Ogre::Vector2(100, 100), Ogre::Vector2(200, 200), true, &progress);
    std::vector<std::string> texts;
    for (const Report& report : progress.reports)
        texts.push_back(report.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"预处理场景层3/5", "预处理场景层0/5", "预处理场景层1/5",
                                               "预处理场景层2/5", "预处理场景层4/5"}));
}

TEST_F(LayerManagerTest, VersionsDifferInObjectLayerAndMergedList)
{
    struct Case
    {
        std::uint16_t version;
        bool objectLayer;
        bool merged;
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        LayerManager manager(&fixture.scene);
        read(manager, managerFile(c.version, {"back", "ground"}, "ground", {"back"}));
        ASSERT_EQ(manager.getNumLayers(), 2u);
        EXPECT_EQ(manager.getObjectLayer(), c.objectLayer ? manager.getLayer(1) : nullptr);
        Ogre::ILayerManager::LayerSet merged;
        manager.getMergedLayers(merged);
        EXPECT_EQ(merged.size(), c.merged ? 1u : 0u);
    }
}

TEST_F(LayerManagerTest, WrittenManagerReadsBack)
{
    LayerManager written(&fixture.scene);
    read(written, managerFile(3, {"far", "ground", "props", "near"}, "ground", {"props"}));
    Ogre::DataStreamPtr data = file([&](Serialiser& s) { written.writeLayerManager(s); });

    LayerManager copy(&fixture.scene);
    read(copy, data);
    ASSERT_EQ(copy.getNumLayers(), 4u);
    EXPECT_EQ(copy.getLayer(3)->getName(), TOgreName("near"));
    EXPECT_EQ(copy.getObjectLayer(), copy.getLayer(TOgreName("ground")));
    EXPECT_TRUE(copy.isLayerMerged(copy.getLayer(TOgreName("props"))));

    // No object layer: an empty name, read back as none.
    written.setObjectLayer(nullptr);
    LayerManager none(&fixture.scene);
    read(none, file([&](Serialiser& s) { written.writeLayerManager(s); }));
    EXPECT_EQ(none.getObjectLayer(), nullptr);
}

TEST_F(LayerManagerTest, ProgressSharesTheRangeBetweenPhases)
{
    LayerManager manager(&fixture.scene);
    read(manager, managerFile(3, {"a", "b", "c", "d"}, "b", {}));
    const std::vector<float> synchronous = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
    const std::vector<float> asynchronous = {0.25f, 0.5f, 0.75f, 1.0f};
    for (bool async : {false, true})
    {
        SCOPED_TRACE(async);
        Progress progress;
        manager.loadLayers(Ogre::Vector2::ZERO, Ogre::Vector2(10, 10), Ogre::Vector2(10, 10), async, &progress);
        const std::vector<float>& expected = async ? asynchronous : synchronous;
        ASSERT_EQ(progress.reports.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_FLOAT_EQ(progress.reports[i].fraction, expected[i]);
        if (!async)
            EXPECT_EQ(progress.reports[4].text.rfind("加载场景层", 0), 0u);
    }
}

TEST(LayerManagerRounding, HalvesGoAwayFromZero)
{
    const std::pair<float, float> cases[] = {{-2.5f, -3.0f}, {2.5f, 3.0f}, {0.49f, 0.0f}, {0.0f, 0.0f}, {-0.49f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerManager::roundPixel(c.first), c.second) << c.first;
}

TEST_F(LayerManagerTest, NamesAndMoves)
{
    LayerManager manager(&fixture.scene);
    for (const char* name : {"a", "b", "c"})
        manager.CreateLayer(TOgreName(name));
    EXPECT_THROW(manager.CreateLayer(TOgreName("b")), Ogre::InvalidParametersException);
    EXPECT_THROW(manager.DeleteLayer(TOgreName("x")), Ogre::InvalidParametersException);
    EXPECT_EQ(manager.getLayerIndex(TOgreName("x")), 0u);

    manager.moveLayerUp(TOgreName("c"));   // already last
    manager.moveLayerDown(TOgreName("a")); // already first
    EXPECT_EQ(manager.getLayer(0)->getName(), TOgreName("a"));
    EXPECT_EQ(manager.getLayer(2)->getName(), TOgreName("c"));
    EXPECT_FALSE(manager.moveLayer(3, 0));
    EXPECT_FALSE(manager.moveLayer(0, 3));

    ASSERT_TRUE(manager.moveLayer(0, 2)); // b, c, a
    EXPECT_EQ(manager.getLayerIndex(TOgreName("a")), 2u);
    EXPECT_EQ(manager.getLayerIndex(TOgreName("b")), 0u);

    manager.renameLayer(TOgreName("c"), TOgreName("d"));
    EXPECT_EQ(manager.getLayer(TOgreName("d")), manager.getLayer(1));
    EXPECT_EQ(manager.getLayer(TOgreName("c")), nullptr);
    EXPECT_EQ(manager.getLayer(1)->getName(), TOgreName("d"));

    manager.setObjectLayer(manager.getLayer(1));
    manager.DeleteLayer(TOgreName("d"));
    EXPECT_EQ(manager.getNumLayers(), 2u);
    EXPECT_EQ(manager.getObjectLayer(), nullptr);
    EXPECT_EQ(manager.getLayerIndex(TOgreName("a")), 1u);
}
} // namespace

namespace
{
TEST_F(LayerManagerTest, LayerViewsFollowTheCameraWithParallax)
{
    LayerManager manager(&fixture.scene);
    manager.CreateLayer(TOgreName("far"));
    manager.CreateLayer(TOgreName("ground"));
    Ogre::ILayer* far = manager.getLayer(0);
    far->setParallaxFactor(Ogre::Vector2(0.5f, 0.5f));
    far->setOffset(Ogre::Vector2(100, 0));
    manager.updateLayerViews(Ogre::Vector2(301, 40), Ogre::Vector2(320, 240), &fixture.scene);

    // far: (301 - 100) * 0.5 + 100 = 200.5 -> 201, 40 * 0.5 = 20; ground stays at the camera.
    const std::pair<Ogre::ILayer*, Ogre::Vector2> cases[] = {{far, {201, 20}}, {manager.getLayer(1), {301, 40}}};
    for (const auto& c : cases)
    {
        Ogre::Camera reference("reference", nullptr);
        Ogre::SceneNode node(nullptr, "referenceNode");
        node.attachObject(&reference);
        fixture.scene.coordinate.setupCamera(&reference, c.second, Ogre::Vector2(320, 240));
        ASSERT_TRUE(c.first->getCamera());
        EXPECT_TRUE(c.first->getCamera()->getDerivedPosition().positionEquals(reference.getDerivedPosition(), 1e-3f))
            << c.first->getName().toString();
        node.detachAllObjects();
    }
}
} // namespace
