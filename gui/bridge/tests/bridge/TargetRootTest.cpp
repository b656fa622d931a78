#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/bridge/ImeCompositionView.h"
#include "gui/bridge/ImeEventArgs.h"
#include "platform/window/ImeComposition.h"
#include "platform/window/WindowMessage.h"
#include "gui/bridge/TargetRoot.h"

namespace {
class TargetRootTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        root.setGUISheet(sheet);
        button = child(sheet, "Button", 100, 100, 200, 200);
        button->setMousePassThroughEnabled(false);  // a DefaultWindow lets the mouse through
        for (const CEGUI::String* name : {&CEGUI::Window::EventMouseButtonDown, &CEGUI::Window::EventMouseDoubleClick,
                                          &CEGUI::Window::EventMouseTripleClick, &CEGUI::Window::EventMouseClick,
                                          &CEGUI::Window::EventMouseButtonUp})
            button->subscribeEvent(*name, [this, name](const CEGUI::EventArgs& args) {
                const auto& mouse = static_cast<const CEGUI::MouseEventArgs&>(args);
                events.push_back(std::string(name->c_str()) + (mouse.button == CEGUI::RightButton ? ":R" : ""));
                return true;
            });
    }
    // Moves to (x, y) at time ms and presses and releases the left button.
    void clickAt(float x, float y, std::uint32_t ms)
    {
        clock = ms;
        root.injectMousePosition(x, y);
        root.injectMouseButtonDown(0);
        root.injectMouseButtonUp(0);
    }
    std::vector<std::string> presses() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "MouseButtonUp" && e != "MouseClick")
                out.push_back(e);
        return out;
    }

    std::uint32_t clock = 1000;
    CEGUI::TargetRoot root{context(), [this] { return clock; }};
    CEGUI::Window* button = nullptr;
    std::vector<std::string> events;
};

const std::string kDown = "MouseButtonDown", kDouble = "MouseDoubleClick", kTriple = "MouseTripleClick";
}  // namespace

TEST_F(TargetRootTest, PressesCloseInPlaceAndTimeMakeMultiClicks)
{
    clickAt(150, 150, 1000);
    clickAt(155, 155, 1330);  // 5 px and 0.33 s: still the same multi-click
    clickAt(150, 150, 1500);
    clickAt(150, 150, 1600);  // a fourth press starts over
    EXPECT_EQ(presses(), (std::vector<std::string>{kDown, kDouble, kTriple, kDown}));
}

TEST_F(TargetRootTest, TooFarOrTooLateRestarts)
{
    const struct { float dx; std::uint32_t gap; bool same; } cases[] = {
        {13, 100, false}, {5, 340, false}, {-6, 100, true}, {0, 330, true},
    };
    for (const auto& c : cases) {
        events.clear();
        clock += 5000;
        clickAt(150, 150, clock);
        clickAt(150 + c.dx, 150, clock + c.gap);
        EXPECT_EQ(presses(), (std::vector<std::string>{kDown, c.same ? kDouble : kDown}))
            << "dx " << c.dx << " gap " << c.gap;
    }
}

TEST_F(TargetRootTest, AWrappedClockStillTimesTheGap)
{
    clickAt(150, 150, 0xFFFFFF00u);
    clickAt(150, 150, 0x40u);  // 0x140 ms later
    EXPECT_EQ(presses(), (std::vector<std::string>{kDown, kDouble}));
}

TEST_F(TargetRootTest, ClickEventsOffGivesPlainDownsAndNoClicks)
{
    root.setMouseClickEventGenerationEnabled(false);
    clickAt(150, 150, 1000);
    clickAt(150, 150, 1100);
    EXPECT_EQ(events, (std::vector<std::string>{kDown, "MouseButtonUp", kDown, "MouseButtonUp"}));
}

TEST_F(TargetRootTest, ReleaseInsideTheAreaClicks)
{
    clickAt(150, 150, 1000);
    EXPECT_EQ(events, (std::vector<std::string>{kDown, "MouseButtonUp", "MouseClick"}));
    events.clear();
    clock = 5000;
    root.injectMouseButtonDown(0);
    root.injectMousePosition(180, 150);  // released 30 px away: no click
    root.injectMouseButtonUp(0);
    EXPECT_EQ(events, (std::vector<std::string>{kDown, "MouseButtonUp"}));
}

TEST_F(TargetRootTest, AHiddenSheetTakesNoInputButAPulseStepsAnimations)
{
    CEGUI::AnimationManager& animations = CEGUI::AnimationManager::getSingleton();
    CEGUI::Animation* animation = animations.createAnimation("TargetRootPulse");
    animation->setDuration(10.0f);
    CEGUI::AnimationInstance* instance = animations.instantiateAnimation(animation);
    instance->start(false);
    sheet->hide();
    root.injectMousePosition(150, 150);
    EXPECT_FALSE(root.injectMouseButtonDown(0));
    EXPECT_FALSE(root.injectKeyDown(0x1E));
    EXPECT_FALSE(root.injectTimePulse(0.5f));
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(instance->getPosition(), 0.5f);
    animations.destroyAnimationInstance(instance);
    animations.destroyAnimation(animation);
}

TEST_F(TargetRootTest, InvalidButtonsThrowBeforeChangingKeys)
{
    EXPECT_EQ(CEGUI::TargetRoot::mouseButtonToSyskey(2), CEGUI::TargetRoot::kMiddleMouse);
    EXPECT_THROW(root.injectMouseButtonDown(5), CEGUI::InvalidRequestException);
    EXPECT_THROW(root.injectMouseButtonUp(-1), CEGUI::InvalidRequestException);
    EXPECT_EQ(root.getSystemKeys(), 0u);
}

TEST_F(TargetRootTest, ModifierBitsFollowBothSides)
{
    root.injectKeyDown(0x2A);
    root.injectKeyDown(0x36);
    root.injectKeyUp(0x36);  // left shift still held
    EXPECT_EQ(root.getSystemKeys(), CEGUI::TargetRoot::kShift);
    root.injectKeyUp(0x2A);
    root.injectKeyDown(0xB8);
    EXPECT_EQ(root.getSystemKeys(), CEGUI::TargetRoot::kAlt);
    root.injectKeyUp(0xB8);
    EXPECT_EQ(root.getSystemKeys(), 0u);
}

TEST_F(TargetRootTest, ReleaseMouseButtonsUpsRightThenLeftAndClearsKeys)
{
    root.injectMousePosition(150, 150);
    root.injectMouseButtonDown(0);
    root.injectMouseButtonDown(1);
    root.injectKeyDown(0x1D);
    events.clear();
    root.releaseMouseButtons();
    EXPECT_EQ(events, (std::vector<std::string>{"MouseButtonUp:R", "MouseClick:R", "MouseButtonUp", "MouseClick"}));
    EXPECT_EQ(root.getSystemKeys(), 0u);
}

TEST_F(TargetRootTest, ImeEventsReachTheSheetWhenNothingIsActive)
{
    std::vector<std::uint32_t> seen;
    sheet->subscribeEvent(CEGUI::ImeEventArgs::EventImeProcess, [&](const CEGUI::EventArgs& args) {
        const auto& ime = static_cast<const CEGUI::ImeEventArgs&>(args);
        seen = {ime.value1, ime.value2, ime.value3};
        return true;
    });
    sheet->activate();
    button->activate();
    button->deactivate();
    EXPECT_TRUE(root.injectImeEvent(7, 8, 9));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{7, 8, 9}));
}

TEST_F(TargetRootTest, CompositionShowsBesideTheEditBoxInUseUntilItEnds)
{
    CEGUI::Window* box = CEGUI::WindowManager::getSingleton().createWindow("CEGUI/Editbox", "Box");
    sheet->addChild(box);
    Platform::ImeComposition::set(u"ni\u4F60", 3);
    const CEGUI::ImeCompositionView& view = root.getImeComposition();
    // The display is 600 high: a box in the upper half gets the text below it, else above.
    const struct { float top; float textTop; } cases[] = {{100, 125}, {299, 324}, {300, 275}, {500, 475}};
    for (const auto& c : cases) {
        box->setArea(CEGUI::URect(CEGUI::UDim(0, 40), CEGUI::UDim(0, c.top), CEGUI::UDim(0, 240),
                                  CEGUI::UDim(0, c.top + 20)));
        box->activate();
        EXPECT_FALSE(root.injectImeEvent(Platform::MSG_IME_STARTCOMPOSITION, 0, 0));
        root.injectImeEvent(Platform::MSG_IME_COMPOSITION, 0, Platform::IME_COMPOSITION_TEXT);
        ASSERT_TRUE(view.isShown()) << c.top;
        EXPECT_EQ(view.getText(), CEGUI::String(reinterpret_cast<const CEGUI::utf8*>("ni\xe4\xbd\xa0")));
        EXPECT_FLOAT_EQ(view.getPosition().d_x, 40.0f);
        EXPECT_FLOAT_EQ(view.getPosition().d_y, c.textTop) << c.top;
        root.injectImeEvent(Platform::MSG_IME_ENDCOMPOSITION, 0, 0);
        EXPECT_FALSE(view.isShown());
    }

    // Not an edit box in use: nothing shows. A window that handles the message itself
    // shows its own.
    button->activate();
    root.injectImeEvent(Platform::MSG_IME_COMPOSITION, 0, Platform::IME_COMPOSITION_TEXT);
    EXPECT_FALSE(view.isShown());
    box->activate();
    box->subscribeEvent(CEGUI::ImeEventArgs::EventImeProcess, [](const CEGUI::EventArgs&) { return true; });
    EXPECT_TRUE(root.injectImeEvent(Platform::MSG_IME_COMPOSITION, 0, Platform::IME_COMPOSITION_TEXT));
    EXPECT_FALSE(view.isShown());
    Platform::ImeComposition::clear();
}

TEST_F(TargetRootTest, SheetRenderingSwitch)
{
    int rendered = 0;
    button->subscribeEvent(CEGUI::Window::EventRenderingStarted, [&](const CEGUI::EventArgs&) {
        ++rendered;
        return false;
    });
    root.setSheetRenderingEnabled(false);
    sheet->invalidate(true);
    root.renderGUI();
    EXPECT_EQ(rendered, 0);
    root.setSheetRenderingEnabled(true);
    root.renderGUI();
    EXPECT_GT(rendered, 0);
}

TEST_F(TargetRootTest, DisplaySizeReachesTheContext)
{
    root.notifyDisplaySizeChanged(1024, 768);
    EXPECT_EQ(context().getSurfaceSize(), CEGUI::Sizef(1024, 768));
    EXPECT_FLOAT_EQ(sheet->getPixelSize().d_width, 1024);
}
