// The GUI start on a real GL window: a GUI that cannot come up leaves nothing behind and
// no exception; a GUI error inside an injection is logged and counts as not consumed.
#include "glroot/GLRootFixture.h"

#include "client/core/gui/CGameVc.h"
#include "client/core/gui/CUiMainProc.h"
#include "client/core/gui/SystemGuiWindows.h"
#include "client/core/gui/SystemRootInput.h"
#include "client/scene/IGameWorld3d.h"
#include "../mocks/MockScene.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/system/OgreRenderer.h"
#include "gui/widgets/WindowAnimation.h"
#include "gui/widgets/WindowAnimationSet.h"
#include "gui/widgets/WindowExtensions.h"
#include "platform/window/NativeWindow.h"

#include <CEGUI/CEGUI.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A world that only has the render target.
struct TargetWorld : ::testing::NiceMock<MockGameWorld3d>
{
    explicit TargetWorld(Ogre::RenderTarget* target)
    {
        ON_CALL(*this, getRenderTarget()).WillByDefault(::testing::Return(target));
    }
};

class GameVcGL : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        RenderTest::GLWindowTest::SetUp();
        std::filesystem::create_directory("log");
    }
    SystemRootInput input;
};

TEST_F(GameVcGL, AMissingSchemeIsAFailureThatLeavesNoGuiBehind)
{
    TargetWorld world(m_gl.renderWindow);
    CGameVc vc(nullptr, nullptr, input);
    // The window has no UI files: the scheme cannot be read.
    EXPECT_EQ(vc.init(1, &world), CGameVc::E_FAIL_RESULT);
    EXPECT_FALSE(vc.isStarted());
    EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
    EXPECT_EQ(CEGUI::TargetRoot::getSystemRoot(), nullptr);
    EXPECT_TRUE(std::filesystem::exists("log/cegui.log"));
    // Without a GUI every injection answers "not consumed".
    EXPECT_FALSE(input.injectMouseButtonDown(0));
    EXPECT_FALSE(input.injectTimePulse(0.1f));
}

TEST_F(GameVcGL, CopiedTextKeepsCharactersThatGbkLacks)
{
    // 测试, a sharp s and an emoji (a surrogate pair): GBK has none of the last two.
    const std::u16string text = u"\u6D4B\u8BD5 \u1E9E \U0001F600";
    ASSERT_TRUE(CUiMainProc::copyTextToClipboard(text));
    EXPECT_EQ(Platform::NativeWindow::clipboardText(), "\xE6\xB5\x8B\xE8\xAF\x95 \xE1\xBA\x9E \xF0\x9F\x98\x80");
    // The narrow helpers are GBK both ways.
    EXPECT_EQ(CUiMainProc::ansiToWide(CUiMainProc::wideToAnsi(u"\u6D4B\u8BD5")), u"\u6D4B\u8BD5");
    EXPECT_EQ(CUiMainProc::wideToAnsi(u""), "");
}

TEST_F(GameVcGL, AGuiErrorInAnInjectionIsLoggedAndNotConsumed)
{
    CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
    // Button 7 does not exist: the root refuses it with an exception.
    EXPECT_FALSE(input.injectMouseButtonDown(7));
    CEGUI::Ext::OgreRenderer::destroySystem();
}

TEST_F(GameVcGL, TheTimePulseStepsWindowAnimations)
{
    CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
    CEGUI::Window* sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Root");
    CEGUI::TargetRoot::getSystemRoot()->setGUISheet(sheet);
    CEGUI::WindowAnimation* blink = CEGUI::WindowExtensions::getAnimationSet(*sheet).createAnimation("Default");
    EXPECT_TRUE(input.injectTimePulse(0.25f));
    EXPECT_FLOAT_EQ(blink->getTimePosition(), 0.25f);
    // A hidden sheet takes no pulse, yet its animations still step.
    sheet->hide();
    EXPECT_FALSE(input.injectTimePulse(0.25f));
    EXPECT_FLOAT_EQ(blink->getTimePosition(), 0.5f);
    CEGUI::Ext::OgreRenderer::destroySystem();
}

TEST_F(GameVcGL, TheCoresWindowLookupFindsFullNamesAndPassesOverErrors)
{
    CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    CEGUI::TargetRoot::getSystemRoot()->setGUISheet(sheet);
    CEGUI::Window* map = windows.createWindow("DefaultWindow", "MMap");
    sheet->addChild(map);
    CEGUI::Window* tip = windows.createWindow("DefaultWindow", "Tip");
    map->addChild(tip);

    SystemGuiWindows gui;
    EXPECT_TRUE(gui.exists("MMap/Tip"));
    EXPECT_FALSE(gui.exists("MMap/Missing"));
    EXPECT_FALSE(gui.exists(nullptr));
    EXPECT_TRUE(gui.isVisible("MMap/Tip"));
    gui.setVisible("MMap/Tip", false);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(gui.isVisible("MMap/Tip"));
    EXPECT_FALSE(gui.isVisible("MMap/Missing"));
    EXPECT_FALSE(gui.isVisible(nullptr));
    gui.setProperty("MMap/Tip", "Alpha", "0.5");
    EXPECT_FLOAT_EQ(tip->getAlpha(), 0.5f);
    // An unknown property or window is logged, not thrown.
    gui.setProperty("MMap/Tip", "NoSuchProperty", "1");
    gui.setVisible("MMap/Missing", true);
    CEGUI::Ext::OgreRenderer::destroySystem();
    EXPECT_FALSE(gui.exists("MMap/Tip"));
}
}  // namespace
