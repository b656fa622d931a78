#include "DisplayTestSupport.h"

#include "engine/display/camera/CameraWrapper.h"
#include "engine/display/camera/ModelViewMainCameraController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/plugin/DisplayLayerPlugin.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include <OgreRay.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace DisplayTest;

namespace
{
class DisplayLayerPluginTest : public ::testing::Test
{
protected:
    void SetUp() override { m_plugin.initialise(); }
    void TearDown() override { m_plugin.shutdown(); }

    ScopedWorkDir m_dir;
    Ogre::DisplayLayerPlugin m_plugin;
};
} // namespace

TEST_F(DisplayLayerPluginTest, InitialiseBuildsTheDisplayLayerWithItsSettings)
{
    ASSERT_NE(Ogre::DisplayLayer::getSingletonPtr(), nullptr);
    EXPECT_NE(Ogre::Renderer::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::DisplayLayer::getSingletonPtr()->getDisplaySetting(), Ogre::DisplaySetting::getSingletonPtr());
    auto* camera = dynamic_cast<Ogre::CameraWrapper*>(Ogre::DisplayLayer::getSingletonPtr()->getCameraWrapper());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getMainCameraController(), Ogre::ModelViewMainCameraController::getSingletonPtr());
    EXPECT_EQ(m_plugin.getName(), "DisplayLayer");
}

TEST_F(DisplayLayerPluginTest, CommandNamesIgnoreCase)
{
    EXPECT_TRUE(m_plugin.handleMessage("showfps", "TRUE", nullptr));
    EXPECT_TRUE(Ogre::Renderer::getSingletonPtr()->isDebugTextShown());
    EXPECT_TRUE(m_plugin.handleMessage("SHOWFPS", "no", nullptr));
    EXPECT_FALSE(Ogre::Renderer::getSingletonPtr()->isDebugTextShown());
}

TEST_F(DisplayLayerPluginTest, HelpAnswersTrueWithOrWithoutOutput)
{
    EXPECT_TRUE(m_plugin.handleMessage("Help", "", nullptr));
    Ogre::String text;
    EXPECT_TRUE(m_plugin.handleMessage("help", "", &text));
    EXPECT_EQ(text.rfind("显示FPS：\n    ShowFps true|false\n\n", 0), 0u);
    EXPECT_NE(text.find("\n    dumpGUI\n\n"), std::string::npos);
    EXPECT_EQ(text, Ogre::DisplayLayerPlugin::helpText());
}

TEST_F(DisplayLayerPluginTest, UnknownCommandsPassOnToTheNextPlugin)
{
    Ogre::String text;
    EXPECT_FALSE(m_plugin.handleMessage("Foo", "bar", &text));
    EXPECT_TRUE(text.empty());
    // The debugger's windows do not exist here.
    EXPECT_FALSE(m_plugin.handleMessage("ShowLogGUI", "true", nullptr));
}

// The model-view commands drive the display layer's characters.
TEST_F(DisplayLayerPluginTest, ModelViewCommandsReachTheCharacters)
{
    Ogre::ModelViewManagerWrapper* characters = Ogre::DisplayLayer::getSingletonPtr()->getCharacters();
    ASSERT_NE(characters, nullptr);
    EXPECT_TRUE(m_plugin.handleMessage("setMaxModel", "12", nullptr));
    EXPECT_EQ(characters->getMaxShownModelViews(), 12);
    EXPECT_TRUE(m_plugin.handleMessage("SetDisableRenderAndUpdate", "true", nullptr));
    EXPECT_TRUE(characters->getModelViewManager()->getHideAll());
    EXPECT_TRUE(m_plugin.handleMessage("SetDisableRenderAndUpdate", "false", nullptr));
    EXPECT_FALSE(characters->getModelViewManager()->getHideAll());
    EXPECT_TRUE(m_plugin.handleMessage("DisableSkeleton", "true", nullptr));
    EXPECT_TRUE(Ogre::ModelViewInstanceController::areSkeletonsDisabled());
    EXPECT_TRUE(m_plugin.handleMessage("disableskeleton", "false", nullptr));
    EXPECT_FALSE(Ogre::ModelViewInstanceController::areSkeletonsDisabled());
    // No 2D operator before the display layer starts: nothing to scale, still handled.
    EXPECT_TRUE(m_plugin.handleMessage("SetSceneScale", "2", nullptr));
}

TEST_F(DisplayLayerPluginTest, DisableEObjectNeedsAKnownClass)
{
    Ogre::String text;
    EXPECT_FALSE(m_plugin.handleMessage("DisableEObject", "NoSuchClass,true", &text));
    EXPECT_TRUE(m_plugin.handleMessage("DisableEObject", "OgreObject", &text));
    EXPECT_EQ(text, "找不到屏蔽EObject类型：OgreObject\n待屏蔽EObject类型：");
}

TEST_F(DisplayLayerPluginTest, DumpSoundsOnlyPreparesTheFolder)
{
    EXPECT_TRUE(m_plugin.handleMessage("dumpSounds", "", nullptr));
    EXPECT_TRUE(std::filesystem::is_directory("dumpAll"));
    EXPECT_TRUE(std::filesystem::is_empty("dumpAll"));
}

TEST_F(DisplayLayerPluginTest, DumpCommandsReachThePerformanceDumper)
{
    // Without OGRE's managers the tables still get their header line.
    EXPECT_TRUE(m_plugin.handleMessage("DUMPMESHS", "", nullptr));
    std::ifstream meshes("dumpAll/Meshs.csv", std::ios::binary);
    std::string line;
    ASSERT_TRUE(std::getline(meshes, line));
    EXPECT_EQ(line, "Name,SubMeshCount,Loaded\r");
}

TEST(DisplayLayerPlugin, ShutdownTwiceOrWithoutInitialiseThrowsNothing)
{
    Ogre::DisplayLayerPlugin plugin;
    EXPECT_NO_THROW(plugin.shutdown());
    plugin.initialise();
    EXPECT_NO_THROW(plugin.shutdown());
    EXPECT_NO_THROW(plugin.shutdown());
    EXPECT_EQ(Ogre::DisplayLayer::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::Renderer::getSingletonPtr(), nullptr);
}

TEST(DisplayLayer, OperatorsAndWrappersAnswerNullUntilTheirSystems)
{
    Ogre::DisplayLayer layer;
    EXPECT_EQ(layer.getOperator(0), nullptr);
    EXPECT_EQ(layer.getOperator(2), nullptr);
    EXPECT_EQ(layer.getScene2DOperator(), layer.getOperator(0));
    EXPECT_EQ(layer.getCameraWrapper(), nullptr);
    EXPECT_FALSE(layer.showDecal(3, 1.0f, 0, 0));
    EXPECT_FALSE(layer.showDecal(0, 1.0f, 0, 0)); // no collision system: no decal
    EXPECT_FALSE(layer.castRay(Ogre::Ray(), 10.0f).hit);
}

TEST(DisplayLayer, CommandsWithoutAnEngineReachNoPlugin)
{
    Ogre::DisplayLayer layer;
    Tessel::WString result;
    EXPECT_FALSE(layer.executeCommand(Tessel::WString(u"Foo bar"), &result));
    EXPECT_EQ(result.str(), u"没有任何插件接受消息：Foobar");
}
