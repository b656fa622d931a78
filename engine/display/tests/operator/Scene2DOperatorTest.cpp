#include "EngineTestSupport.h"
#include "layer/LayerFiles.h"
#include "scene/SceneFolder.h"

#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/operator/Scene3DOperator.h"
#include "engine/display/plugin/DisplayLayerPlugin.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystem.h"
#include "engine/scene2d/system/Scene2DSystemPlugin.h"

#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Ogre::TOgreName;
using Ogre::Vector3;
using Serialiser = Ogre::Ext::StreamSerialiser;

struct Step
{
    std::string text;
    float fraction;
};

class RecordingProgress : public Ogre::IProgress
{
public:
    void setText(const char* text) override { mText = text; }
    void setProgress(float fraction) override
    {
        steps.push_back({mText, fraction});
        if (onStep)
            onStep(steps.back());
    }
    void finish() override { ++finished; }

    std::vector<Step> steps;
    int finished = 0;
    std::function<void(const Step&)> onStep;

private:
    std::string mText;
};

const float NONE = std::numeric_limits<float>::max();

class OperatorTest : public ::testing::Test
{
protected:
    OperatorTest()
    {
        files.write("town.s2d", [](Serialiser& s) {
            Ogre::Scene2DResource resource(nullptr, TOgreName("town.s2d"), 1);
            Ogre::Scene2DHeader header;
            header.width = 4;
            header.height = 4;
            header.tileWidth = header.tileHeight = 512;
            header.cellWidth = 8;
            header.cellHeight = 16;
            resource.setHeader(header);
            resource.setLayerManagerFileName(TOgreName("town.s2lm"));
            resource.write(s);
        });
        files.write("town.s2lm", [](Serialiser& s) {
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
        // Dependency lists: two names, and a count far beyond the file.
        const auto list = [this](const std::string& name, std::uint32_t declared) {
            files.write(name, [&](Serialiser& s) {
                const std::uint32_t unused = 7;
                s.write(&unused);
                s.write(&declared);
                for (const std::string entry : {"town.s2lm", "absent.png"})
                    s.write(&entry);
            });
        };
        list("list0.sdt", 2);
        list("list1.sdt", 100000);
        files.open();
    }

    void SetUp() override
    {
        plugin.initialise();
        op.reset(new Ogre::Scene2DOperator(nullptr, files.manager, nullptr, Ogre::Vector2(320, 240)));
        op->setProgress(&progress);
    }
    void TearDown() override
    {
        op.reset();
        plugin.shutdown();
    }

    bool logged(const std::string& text, int level)
    {
        for (const EngineTest::LoggedLine& line : log.lines())
            if (line.text == text && line.level == level)
                return true;
        return false;
    }

    EngineTest::CapturedEngineLog log;
    SceneFolder files;
    Ogre::Scene2DSystemPlugin plugin;
    RecordingProgress progress;
    std::unique_ptr<Ogre::Scene2DOperator> op;
};

TEST_F(OperatorTest, LoadReportsEveryStageInOrderAndFinishesOnce)
{
    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_TRUE(op->isLoaded());
    EXPECT_EQ(TOgreName("town.s2d"), op->getSceneName());
    const auto& steps = progress.steps;
    ASSERT_GE(steps.size(), 6u);
    const Step head[] = {{"正在初始化场景", 0}, {"打开场景", 0.1f}, {"打开场景", 0.5f}, {"初始化场景", 0.5f}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(head[i].text, steps[i].text) << i;
        EXPECT_FLOAT_EQ(head[i].fraction, steps[i].fraction) << i;
    }
    // The layers' own steps lie between the start and the end of the area load.
    for (std::size_t i = 4; i + 2 < steps.size(); ++i)
    {
        EXPECT_GE(steps[i].fraction, 0.5f - 1e-5f) << steps[i].text;
        EXPECT_LE(steps[i].fraction, 0.9f + 1e-5f) << steps[i].text;
    }
    EXPECT_EQ("载入完毕", steps[steps.size() - 2].text);
    EXPECT_FLOAT_EQ(0.9f, steps[steps.size() - 2].fraction);
    EXPECT_EQ("场景加载完毕", steps.back().text);
    EXPECT_FLOAT_EQ(1.0f, steps.back().fraction);
    EXPECT_EQ(1, progress.finished);

    op->unloadScene();
    EXPECT_FALSE(op->isLoaded());
    EXPECT_EQ(0u, Ogre::Scene2DSystem::getSingleton().getScenes().size());
}

TEST_F(OperatorTest, APreloadedSceneIsAdoptedWithoutLoadingAgain)
{
    op->preloadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_NE(nullptr, op->getPreloadedScene());
    Ogre::Scene2D* preloaded = op->getPreloadedScene();
    EXPECT_TRUE(progress.steps.empty());

    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    EXPECT_EQ(preloaded, op->getScene());
    EXPECT_EQ(nullptr, op->getPreloadedScene());
    const std::vector<std::string> texts = {"正在初始化场景", "预加载场景完毕", "场景加载完毕"};
    ASSERT_EQ(texts.size(), progress.steps.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], progress.steps[i].text);
    EXPECT_FLOAT_EQ(0.5f, progress.steps[1].fraction);
    EXPECT_EQ(1, progress.finished);
}

TEST_F(OperatorTest, ACameraMoveDuringTheLoadIsAppliedAfterIt)
{
    const Vector3 wanted(600, 0, 300);
    bool asked = false;
    progress.onStep = [&](const Step& step) {
        if (step.text == "初始化场景" && !asked)
        {
            asked = true;
            op->setCameraPosition(wanted, true, true);
        }
    };
    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_TRUE(asked);
    const Ogre::Vector2 ground = op->getScene()->getCoordinate()->projectToGround(wanted);
    const Vector3 camera = op->getCameraPosition();
    EXPECT_NEAR(ground.x, camera.x, 1e-3f);
    EXPECT_NEAR(ground.y, camera.z, 1e-3f);
}

TEST_F(OperatorTest, LayerSwitchesNeedASceneAndALayer)
{
    EXPECT_FALSE(op->setLayerVisible(TOgreName("far"), false));
    EXPECT_TRUE(logged("[3D] Scene2DOperator::setLayerVisible(): 场景不存在!", 4));
    EXPECT_EQ(Vector3::ZERO, op->screenToWorld(10, 10));

    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    EXPECT_TRUE(op->setLayerVisible(TOgreName("far"), false));
    EXPECT_FALSE(op->isLayerVisible(TOgreName("far")));
    EXPECT_FALSE(op->setLayerVisible(TOgreName("sky"), false));
    EXPECT_TRUE(logged("[3D] Scene2DOperator::setLayerVisible(): 场景层(sky)不存在", 3));

    // Screen and world convert back and forth.
    const Vector3 world = op->screenToWorld(100, 60);
    const Ogre::Vector2 screen = op->worldToScreen(world);
    EXPECT_NEAR(100, screen.x, 0.01f);
    EXPECT_NEAR(60, screen.y, 0.01f);
}

// The display layer with the test's own 2D operator in it.
class OperatorLayer : public Ogre::DisplayLayer
{
public:
    explicit OperatorLayer(Ogre::ISceneOperator* scene2D) : mScene2D(scene2D) {}
    Ogre::ISceneOperator* getOperator(unsigned index) override { return index == 0 ? mScene2D : nullptr; }

private:
    Ogre::ISceneOperator* mScene2D;
};

TEST_F(OperatorTest, RuntimeShadowAndSeeThroughSettingsReachTheCurrentScenesRenderer)
{
    Ogre::DisplaySetting settings;
    OperatorLayer layer(op.get());
    using Renderer = Ogre::Scene2DCanvasRenderer;
    // Without a scene a change goes nowhere.
    settings.applyAll();
    EXPECT_TRUE(settings.setOption("EnabledRuntimeShadow", "1"));

    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_NE(op->getScene(), nullptr);
    Renderer* renderer = op->getScene()->getSceneCanvasRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getEffectFlags(), std::uint32_t(Renderer::EFFECT_SHADOWS)) << "the load re-applies them";

    EXPECT_TRUE(settings.setOption("EnabledContourEffect", "true"));
    EXPECT_EQ(renderer->getEffectFlags(), std::uint32_t(Renderer::EFFECT_SHADOWS | Renderer::EFFECT_SEE_THROUGH));
    settings.setEnabledRuntimeShadow(false);
    EXPECT_EQ(renderer->getEffectFlags(), std::uint32_t(Renderer::EFFECT_SEE_THROUGH));
    settings.setEnabledContourEffect(false);
    EXPECT_EQ(renderer->getEffectFlags(), 0u);

    // Before applyAll the values are only stored; applyAll hands them over.
    Ogre::DisplaySetting stored;
    stored.setEnabledRuntimeShadow(true);
    stored.setEnabledContourEffect(true);
    EXPECT_EQ(renderer->getEffectFlags(), 0u);
    stored.applyAll();
    EXPECT_EQ(renderer->getEffectFlags(), std::uint32_t(Renderer::EFFECT_SHADOWS | Renderer::EFFECT_SEE_THROUGH));
}

// Background layers are the moving, unmerged ones before the main layer; foreground ones all after it.
TEST_F(OperatorTest, ForegroundAndBackgroundSettingsShowAndHideTheCurrentScenesLayers)
{
    files.write("layered.s2d", [](Serialiser& s) {
        Ogre::Scene2DResource resource(nullptr, TOgreName("layered.s2d"), 1);
        resource.setLayerManagerFileName(TOgreName("layered.s2lm"));
        resource.write(s);
    });
    files.writeBytes("layered.s2lm",
                     LayerFiles::managerFile(3, {"sky", "hills", "mist", "ground", "leaves"}, "ground", {"mist"})
                         ->getAsString());
    Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(files.folder, "General");
    files.open();
    Ogre::DisplaySetting settings;
    OperatorLayer layer(op.get());
    settings.applyAll();
    op->loadScene(TOgreName("layered.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_NE(op->getScene(), nullptr);
    Ogre::ILayerManager* layers = op->getScene()->getLayerManager();
    ASSERT_EQ(layers->getNumLayers(), 5u);
    auto named = [layers](const char* name) { return layers->getLayer(TOgreName(name)); };
    named("sky")->setParallaxFactor(Ogre::Vector2(0.5f, 1));
    named("mist")->setParallaxFactor(Ogre::Vector2(0.5f, 0.5f));

    auto visible = [&] {
        std::string shown;
        for (const char* name : {"sky", "hills", "mist", "ground", "leaves"})
            shown += named(name)->isVisible() ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(visible(), "11111");
    EXPECT_TRUE(settings.setOption("EnabledBackgroundLayer", "0"));
    EXPECT_EQ(visible(), "01111");
    EXPECT_TRUE(settings.setOption("EnabledForegroundLayer", "false"));
    EXPECT_EQ(visible(), "01110");
    settings.setEnabledBackgroundLayer(true);
    settings.setEnabledForegroundLayer(true);
    EXPECT_EQ(visible(), "11111");
}

TEST_F(OperatorTest, TheSceneScaleCommandScalesTheView)
{
    OperatorLayer layer(op.get());
    Ogre::DisplayLayerPlugin plugin;
    op->loadScene(TOgreName("town.s2d"), Vector3(NONE, NONE, NONE));
    ASSERT_NE(op->getScene(), nullptr);
    EXPECT_TRUE(plugin.handleMessage("SetSceneScale", "2", nullptr));
    EXPECT_FLOAT_EQ(op->getViewScale()[0], 2.0f);
    EXPECT_FLOAT_EQ(op->getViewScale()[1], 2.0f);
    EXPECT_EQ(op->getScene()->getNavigator()->getViewSize(), Ogre::Vector2(640, 480));
}

TEST_F(OperatorTest, TheDependencyListIsFetchedWithItsShareOfTheProgress)
{
    const struct
    {
        const char* list;
        std::vector<float> fractions;
    } cases[] = {
        {"list0", {0.2f, 0.35f, 0.5f}},
        // A count the file cannot hold is refused; only the end is reported.
        {"list1", {0.5f}},
    };
    for (const auto& c : cases)
    {
        progress.steps.clear();
        Ogre::Scene2DOperator::prefetchDependencies(TOgreName(std::string(c.list) + ".s2d"), &progress, 0.2f, 0.5f);
        ASSERT_EQ(c.fractions.size(), progress.steps.size()) << c.list;
        for (std::size_t i = 0; i < c.fractions.size(); ++i)
            EXPECT_FLOAT_EQ(c.fractions[i], progress.steps[i].fraction) << c.list;
    }
    // Without a list the end is still reported once.
    progress.steps.clear();
    Ogre::Scene2DOperator::prefetchDependencies(TOgreName("nolist.s2d"), &progress, 0.2f, 0.5f);
    ASSERT_EQ(1u, progress.steps.size());
    EXPECT_FLOAT_EQ(0.5f, progress.steps[0].fraction);
}

TEST_F(OperatorTest, TheTerrainOperatorSetsTheCameraUpAndKeepsItsFixedAnswers)
{
    Ogre::Camera* camera = files.manager->createCamera("terrain");
    Ogre::SceneNode* node = files.manager->getRootSceneNode()->createChildSceneNode();
    node->attachObject(camera);
    Ogre::Scene3DOperator terrain(camera, nullptr);
    terrain.setProgress(&progress);
    EXPECT_EQ(1, terrain.getType());
    EXPECT_EQ(Vector3::ZERO, terrain.getCameraPosition());
    EXPECT_FLOAT_EQ(1, terrain.getViewScale()[0]);
    EXPECT_FLOAT_EQ(1, terrain.getViewScale()[1]);

    camera->setFOVy(Ogre::Degree(60));
    terrain.loadScene(TOgreName("plain"), Vector3::ZERO);
    EXPECT_TRUE(terrain.isLoaded());
    EXPECT_FLOAT_EQ(45, Ogre::Degree(camera->getFOVy()).valueDegrees());
    EXPECT_FLOAT_EQ(0.5f, camera->getNearClipDistance());
    ASSERT_EQ(1u, progress.steps.size());
    EXPECT_EQ("加载完毕", progress.steps[0].text);
    EXPECT_EQ(1, progress.finished);

    // The camera looks down -z: behind it, or nearer than the near plane, is off screen.
    const float lowest = -std::numeric_limits<float>::max();
    for (const Vector3& point : {Vector3(0, 0, 10), Vector3(0, 0, -0.1f)})
    {
        const Ogre::Vector2 screen = terrain.worldToScreen(point);
        EXPECT_EQ(lowest, screen.x) << point;
        EXPECT_EQ(lowest, screen.y) << point;
    }
    terrain.unloadScene();
    EXPECT_FALSE(terrain.isLoaded());
    EXPECT_EQ(TOgreName(), terrain.getSceneName());
    // Gone while the fixture's buffer manager still is.
    files.manager->destroyCamera(camera);
}
} // namespace
