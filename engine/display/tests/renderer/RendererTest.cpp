#include "DisplayTestSupport.h"

#include "engine/display/renderer/DisplayPluginTable.h"
#include "engine/display/renderer/RenderWindowOptions.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/render/root/Root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace DisplayTest;

namespace
{
// A renderer whose update takes as long as the test says, on a clock the test drives.
class TimedRenderer : public Ogre::Renderer
{
public:
    TimedRenderer() : Ogre::Renderer([this] { return m_now; }) {}

    void update(float seconds) override
    {
        seconds_.push_back(seconds);
        m_now += updateMicros;
    }

    std::uint64_t m_now = 5000000;
    std::uint64_t updateMicros = 0;
    std::vector<float> seconds_;
};
} // namespace

TEST(Renderer, TheFirstFrameTakesNoTimeAndLaterOnesTheClocksDifference)
{
    TimedRenderer r;
    r.renderOneFrame();
    r.m_now += 40000;
    r.renderOneFrame();
    ASSERT_EQ(r.seconds_.size(), 2u);
    EXPECT_EQ(r.seconds_[0], 0.0f);
    EXPECT_NEAR(r.seconds_[1], 0.04f, 1e-6);
}

TEST(Renderer, TheAverageRateMeasuresUpdateTimeOncePerSecond)
{
    TimedRenderer r;
    // 50 updates of 20 ms fill the first second: rate 50.
    r.updateMicros = 20000;
    for (int i = 0; i < 50; ++i)
        r.renderOneFrame();
    EXPECT_DOUBLE_EQ(r.getAvgRenderFPS(), 50.0);
    EXPECT_DOUBLE_EQ(r.getLastRenderFPS(), 50.0);
    // Then updates of 1/30 s with idle time between them: rate 30, averaged to 40.
    r.updateMicros = 33333;
    for (int i = 0; i < 20; ++i)
    {
        r.m_now += 20000;
        r.renderOneFrame();
    }
    EXPECT_NEAR(r.getAvgRenderFPS(), 40.0, 0.01);
}

TEST(RenderWindowOptions, AntiAliasingValuesGiveFSAAAndQuality)
{
    struct Case
    {
        const char* value;
        const char* fsaa;
        const char* quality;
    } cases[] = {{"NonMaskable 3", "1", "2"}, {"Level 8", "8", "0"}, {"None", "0", "0"}, {"", "0", "0"}};
    for (const Case& c : cases)
    {
        const Ogre::AntiAliasingParams p = Ogre::parseAntiAliasing(c.value);
        EXPECT_EQ(p.fsaa, c.fsaa) << c.value;
        EXPECT_EQ(p.quality, c.quality) << c.value;
    }
}

TEST(RenderWindowOptions, VideoModeTextsParse)
{
    Ogre::VideoModeText mode;
    EXPECT_TRUE(Ogre::parseVideoMode("1280 x 1024 @ 16-bit colour", mode));
    EXPECT_EQ(mode.width, 1280u);
    EXPECT_EQ(mode.height, 1024u);
    EXPECT_EQ(mode.depth, "16");
    EXPECT_TRUE(Ogre::parseVideoMode("1024 x  768", mode));
    EXPECT_EQ(mode.height, 768u);
    EXPECT_EQ(mode.depth, "");
    EXPECT_FALSE(Ogre::parseVideoMode("garbage", mode));
    EXPECT_EQ(mode.width, 0u);
}

TEST(RenderWindowOptions, TheBestVideoModeIsTheFirstNotBelowTheRequest)
{
    Ogre::ConfigOptionMap options;
    options["Video Mode"].possibleValues = {"800 x 600", "1280 x 1024", "1024 x 768", "1024 x 768 @ 16-bit colour"};
    struct Case
    {
        unsigned w, h, wantW, wantH;
    } cases[] = {{1000, 700, 1024, 768}, {1600, 1200, 1280, 1024}, {1024, 768, 1024, 768}, {1100, 600, 1280, 1024}};
    for (const Case& c : cases)
    {
        unsigned w = c.w, h = c.h;
        Ogre::bestVideoMode(options, w, h);
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
    }
    // No mode wide enough, or none at all: the request stands.
    Ogre::ConfigOptionMap narrow;
    narrow["Video Mode"].possibleValues = {"800 x 600", "640 x 480"};
    for (const Ogre::ConfigOptionMap& list : {narrow, Ogre::ConfigOptionMap()})
    {
        unsigned w = 1000, h = 700;
        Ogre::bestVideoMode(list, w, h);
        EXPECT_EQ(w, 1000u);
        EXPECT_EQ(h, 700u);
    }
    EXPECT_EQ(Ogre::listVideoModes(options).size(), 2u);
}

TEST(Renderer, TheMaterialSchemeFollowsTheShaderModel)
{
    EXPECT_EQ(Ogre::Renderer::materialSchemeFor("vs_2_0", "ps_2_0"), "shader_pipe_line");
    EXPECT_EQ(Ogre::Renderer::materialSchemeFor("vs_1_1", "ps_2_0"), "fixed_pipe_line");
    EXPECT_EQ(Ogre::Renderer::materialSchemeFor("", ""), "fixed_pipe_line");
}

TEST(Renderer, OnlyShowFPSLimitsTheDebugTextToItsThreeRates)
{
    Ogre::Renderer renderer;
    Ogre::DisplaySetting settings;
    renderer.showFPS(true);
    EXPECT_TRUE(renderer.isDebugTextShown());
    EXPECT_NE(renderer.getDebugText().find("OgreName NumNames : "), std::string::npos);
    settings.setOption("OnlyShowFPS", "true");
    renderer.buildDebugText();
    const std::string& text = renderer.getDebugText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.compare(0, 5, "FPS: "), 0);
    EXPECT_NE(text.find("\nLastRenderFPS: "), std::string::npos);
    EXPECT_NE(text.find("\nAvgRenderFPS: "), std::string::npos);
}

TEST(Renderer, WithoutVfsSettingsResourcesComeFromFoldersAndWithoutAWindowTheStartFails)
{
    ScopedWorkDir dir;
    EngineLog log;
    // The plug-ins' shutdown deletes the renderer with the root.
    auto* renderer = new Ogre::Renderer;
    EXPECT_FALSE(renderer->preInitialise(nullptr, 0));
    EXPECT_EQ(renderer->getPackageMode(), 0);
    EXPECT_EQ(log.count("cannot read the resource locations of config/resources.cfg"), 1);
    EXPECT_EQ(log.count("no window to draw into"), 1);
    // The root never initialised its plug-ins: the renderer outlives it.
    delete Ogre::Ext::Root::getEngineSingletonPtr();
    Ogre::DisplayPluginTable::releaseAll();
    Ogre::Renderer::releaseBaseRoot();
    EXPECT_EQ(Ogre::Renderer::getSingletonPtr(), renderer);
    delete renderer;
}

TEST(Renderer, StartOptionsOverrideTheVfsSettings)
{
    ScopedWorkDir dir;
    EngineLog log;
    std::filesystem::create_directory("config");
    writeFile("config/vfs.cfg", "[VFS]\nuse_pack=2\n");
    auto* renderer = new Ogre::Renderer;
    const Ogre::DisplayLayerOptions options = {{"UsePackageFile", "1"}, {"RecordLoading", "true"}};
    EXPECT_FALSE(renderer->preInitialise(&options, 0));
    EXPECT_EQ(renderer->getPackageMode(), 1);
    EXPECT_TRUE(renderer->getRecordLoading());
    EXPECT_EQ(log.count("cannot read the resource locations of config/resources_pack.cfg"), 1);
    delete Ogre::Ext::Root::getEngineSingletonPtr();
    Ogre::DisplayPluginTable::releaseAll();
    Ogre::Renderer::releaseBaseRoot();
    delete renderer;
}
