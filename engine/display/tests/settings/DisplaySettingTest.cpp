#include "DisplayTestSupport.h"

#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/renderer/IDisplayHostWindow.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/settings/DisplaySetting.h"
#include "engine/environment/IPostEffectSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace DisplayTest;
using ::testing::_;
using ::testing::InSequence;

namespace
{
class MockPostEffects : public Ogre::IPostEffectSystem
{
public:
    MOCK_METHOD(void, switchEffect, (Ogre::Viewport*, int, bool), (override));
    MOCK_METHOD(void, setParameter, (int, float), (override));
    MOCK_METHOD(void, setParameter, (int, float, float, float), (override));
    MOCK_METHOD(int, getEnabledEffectCount, (Ogre::Viewport*), (override));
    MOCK_METHOD(int, getExtraPassCount, (Ogre::Viewport*), (override));
};

class MockHostWindow : public Ogre::IDisplayHostWindow
{
public:
    MOCK_METHOD(void, setVideoMode, (unsigned, unsigned, bool), (override));
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A character's appearance that notes the shadow calls it receives.
struct ShadowRecorder : Ogre::ModelViewAppearanceController
{
    using Ogre::ModelViewAppearanceController::ModelViewAppearanceController;
    void setShadow(bool visible, bool decal, bool realtime) override
    {
        calls.push_back(std::string("setShadow ") + (visible ? "1" : "0") + (decal ? "1" : "0") + (realtime ? "1" : "0"));
        Ogre::ModelViewAppearanceController::setShadow(visible, decal, realtime);
    }
    void applyShadowSettings(bool visible) override
    {
        calls.push_back(std::string("apply ") + (visible ? "1" : "0"));
        Ogre::ModelViewAppearanceController::applyShadowSettings(visible);
    }
    std::vector<std::string> calls;
};

class DisplaySettingTest : public ::testing::Test
{
protected:
    ScopedWorkDir m_dir;
    Ogre::DisplaySetting m_settings;
};
} // namespace

TEST_F(DisplaySettingTest, FileValuesAreReadByExactNameAndGammaIsClamped)
{
    struct Case
    {
        const char* line;
        float gamma;
    } cases[] = {{"Gamma=1.7", 1.0f}, {"Gamma=-0.2", 0.0f}, {"Gamma=0.3", 0.3f}, {"gamma=0.9", 0.5f}};
    for (const Case& c : cases)
    {
        Ogre::DisplaySetting settings;
        writeFile("Display.cfg", std::string("[General]\n") + c.line + "\n");
        settings.setFileName("Display.cfg");
        settings.load();
        EXPECT_FLOAT_EQ(settings.getGamma(), c.gamma) << c.line;
    }
}

TEST_F(DisplaySettingTest, AMissingFileKeepsTheDefaults)
{
    m_settings.setFileName("none.cfg");
    m_settings.load();
    EXPECT_FLOAT_EQ(m_settings.getCameraFarClipDistance(), 300.0f);
    EXPECT_TRUE(m_settings.getEnabledForegroundLayer());
    EXPECT_EQ(m_settings.getEffectPoolSize(), 100);
}

TEST_F(DisplaySettingTest, AFreshSaveWritesEveryListedOptionWithItsDescription)
{
    m_settings.setFileName("Display.cfg");
    m_settings.save();
    const std::vector<std::string> text = lines(readFile("Display.cfg"));
    ASSERT_EQ(text.size(), 1u + 2u * 42u);
    EXPECT_EQ(text[0], "[General]");
    EXPECT_EQ(text[1], "#屏幕亮度");
    EXPECT_EQ(text[2], "Gamma=0.5");
    EXPECT_EQ(text[3], "#开启真实水设置");
    EXPECT_EQ(text[4], "EnabledRealWater=false");
    EXPECT_EQ(text[2 * 35], "ShowModelViewCellID=");
    EXPECT_EQ(readFile("Display.cfg").find("ImageSilhouette"), std::string::npos);
    // What was saved reads back as the same values.
    Ogre::DisplaySetting again;
    again.setFileName("Display.cfg");
    again.setOption("Gamma", "0.9");
    again.load();
    EXPECT_FLOAT_EQ(again.getGamma(), 0.5f);
}

TEST_F(DisplaySettingTest, SetOptionAnswersTrueForEveryStoredOptionAndFalseForUnknownNamesAndRefusedValues)
{
    struct Case
    {
        const char* name;
        const char* value;
        bool answer;
        const char* readBack;
    } cases[] = {
        {"Gamma", "0.25", true, "0.25"},
        {"ModelDetail", "3", true, "3"},
        {"OnlyShowFPS", "true", true, "true"},
        {"LeftSoundVolume", "42.9", true, "42"},
        {"LeftSoundVolume", "1e30", false, "42"},
        {"RightSoundVolume", "nan", false, "75"},
        {"EnableGlow", "yes", true, "true"},
        {"SoundDis", "30", true, "30"},
        {"ShowModelViewCellID", "1", false, ""},
        {"ImageSilhouette", "1", true, ""},
        {"NoSuchOption", "1", false, ""},
        {"gamma", "0.1", false, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_settings.setOption(c.name, c.value), c.answer) << c.name;
        EXPECT_EQ(m_settings.getOption(c.name), c.readBack) << c.name;
    }
    EXPECT_TRUE(m_settings.getImageSilhouette());
}

TEST_F(DisplaySettingTest, ResolutionBelowTheMinimumChangesNothing)
{
    std::uint16_t w = 0, h = 0;
    m_settings.setResolution(640, 480);
    m_settings.getResolution(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    m_settings.setResolution(1280, 1024);
    m_settings.getResolution(w, h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
}

TEST_F(DisplaySettingTest, ApplyAllAnswersTrueAndChangesTakeEffectOnlyAfterwards)
{
    ::testing::NiceMock<MockPostEffects> effects;
    Ogre::Renderer renderer;
    EXPECT_CALL(effects, switchEffect(_, 0, true)).Times(0);
    m_settings.setEnabledDeathEffect(true);
    ::testing::Mock::VerifyAndClearExpectations(&effects);

    // Gamma at exactly 0.5 switches the gamma effect off; the death effect is on.
    EXPECT_CALL(effects, switchEffect(_, _, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(effects, switchEffect(_, 12, false));
    EXPECT_CALL(effects, switchEffect(_, 0, true));
    EXPECT_TRUE(m_settings.applyAll());
    EXPECT_FALSE(m_settings.isChangePending());
    ::testing::Mock::VerifyAndClearExpectations(&effects);

    EXPECT_CALL(effects, switchEffect(_, 12, true));
    EXPECT_CALL(effects, setParameter(12, 0.8f));
    m_settings.setGamma(0.8f);
    m_settings.setModelDetail(2);
    EXPECT_TRUE(m_settings.isChangePending());
}

TEST_F(DisplaySettingTest, LeavingFullScreenShowsASmallWindowForOneFrame)
{
    Ogre::Renderer renderer;
    MockHostWindow host;
    Ogre::Renderer::setHostWindow(&host);
    m_settings.applyAll();
    {
        InSequence order;
        EXPECT_CALL(host, setVideoMode(1280, 1024, true));
        EXPECT_CALL(host, setVideoMode(640, 480, false));
        EXPECT_CALL(host, setVideoMode(1280, 1024, false));
    }
    m_settings.setVideoMode({true, 1280, 1024});
    m_settings.applyVideoMode();
    EXPECT_TRUE(m_settings.isFullScreen());
    m_settings.setVideoMode({false, 1280, 1024});
    m_settings.applyVideoMode();
    EXPECT_TRUE(m_settings.isRestorePending());
    m_settings.update();
    EXPECT_FALSE(m_settings.isRestorePending());
    m_settings.update(); // nothing more
    Ogre::Renderer::setHostWindow(nullptr);
}

TEST_F(DisplaySettingTest, VideoModesBelowTheMinimumOrBeforeApplyAreIgnored)
{
    m_settings.setVideoMode({false, 1280, 1024});
    EXPECT_EQ(m_settings.getWidth(), 800u);
    m_settings.applyAll();
    m_settings.setVideoMode({false, 640, 1024});
    EXPECT_EQ(m_settings.getWidth(), 800u);
    m_settings.setVideoMode({false, 1024, 768});
    EXPECT_EQ(m_settings.getWidth(), 1024u);
}

TEST_F(DisplaySettingTest, FillAndApplyOptionsCarryTheWindowMode)
{
    m_settings.applyAll();
    m_settings.setVideoMode({false, 1024, 768});
    m_settings.setGamma(0.7f);
    Ogre::DisplayOptionList options;
    m_settings.fillOptions(options);
    EXPECT_EQ(options["RenderSystem"], "OpenGL Rendering Subsystem");
    EXPECT_EQ(options["Video Mode"], "1024 x 768 @ 32-bit colour");
    EXPECT_EQ(options["Full Screen"], "false");
    EXPECT_EQ(options["Gamma"], "0.7");

    Ogre::DisplaySetting other;
    other.applyOptions(options);
    EXPECT_EQ(other.getWidth(), 1024u);
    EXPECT_EQ(other.getHeight(), 768u);
    EXPECT_FLOAT_EQ(other.getGamma(), 0.7f);
}

// The runtime shadow takes the characters' own shadows away; the real shadow has each
// character apply the shadow settings again with its own visibility. Before the settings
// are applied a change is only stored.
TEST_F(DisplaySettingTest, ShadowOptionsReachEveryCharacterOnceApplied)
{
    Ogre::DisplayLayer layer;
    Ogre::ModelViewManager* views = layer.getCharacters()->getModelViewManager();
    std::vector<std::unique_ptr<ShadowRecorder>> looks;
    for (const char* name : {"A", "B"})
    {
        Ogre::ModelView* view = views->createModelView(Ogre::TOgreName(name));
        looks.emplace_back(new ShadowRecorder(view));
        ASSERT_TRUE(view->registerController(looks.back().get()));
    }
    using Calls = std::vector<std::string>;
    m_settings.setOption("EnabledRuntimeShadow", "true");
    EXPECT_EQ(looks[0]->calls, Calls{});

    m_settings.applyAll();
    for (auto& look : looks)
    {
        EXPECT_EQ(look->calls, (Calls{"setShadow 000", "apply 0", "setShadow 000"}));
        EXPECT_FALSE(look->isShadowVisible());
        look->calls.clear();
    }
    m_settings.setOption("EnabledRuntimeShadow", "false");
    m_settings.setOption("EnabledRealShadow", "true");
    for (auto& look : looks)
    {
        // No decal system and no model yet: neither a decal nor a real shadow is kept.
        EXPECT_EQ(look->calls, (Calls{"setShadow 110", "apply 1", "setShadow 101"}));
        EXPECT_TRUE(look->isShadowVisible());
    }
    for (auto& look : looks)
        look->getModelView()->unregisterController(look.get());
}
