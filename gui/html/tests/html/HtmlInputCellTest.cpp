#include "HtmlGuiFixture.h"

#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlInputButton.h"
#include "gui/html/HtmlInputCellFactory.h"
#include "gui/html/HtmlInputCellInfo.h"
#include "gui/html/HtmlInputCheckBox.h"
#include "gui/html/HtmlInputPassword.h"
#include "gui/html/HtmlInputReset.h"
#include "gui/html/HtmlInputSubmit.h"
#include "gui/html/HtmlInputText.h"
#include "gui/html/HtmlInputWindow.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlWindowRenderer.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagInput.h"

#include <chrono>

using namespace CEGUI;

namespace {
// Asks an edit box's validator about a string, as typing would.
struct MatchProbe : Editbox
{
    static MatchState of(const Editbox& box, const String& text) { return (box.*(&MatchProbe::getStringMatchState))(text); }
};

class HtmlInputCellTest : public HtmlGuiTest::HtmlTest
{
protected:
    HtmlCtrl* control(const char* html, float height = 200)
    {
        HtmlCtrl* c = create<HtmlCtrl>("CEGUI/HtmlCtrl", "Form", 400, height);
        c->setText(html);
        return c;
    }
    static std::vector<Window*> widgets(Window* parent)
    {
        std::vector<Window*> out;
        for (size_t i = 0; i < parent->getChildCount(); ++i)
            out.push_back(parent->getChildAtIdx(i));
        return out;
    }
    static std::vector<HtmlInputCell*> cells(HtmlCtrl* c)
    {
        std::vector<HtmlInputCell*> out;
        std::vector<Ogre::HtmlCell*> pending{c->getDocument()->getRootCell()};
        while (!pending.empty()) {
            Ogre::HtmlCell* cell = pending.back();
            pending.pop_back();
            if (auto* input = dynamic_cast<HtmlInputCell*>(cell))
                out.push_back(input);
            for (Ogre::HtmlCell* child = cell->getFirstChild(); child; child = child->getNext())
                pending.insert(pending.begin(), child);
        }
        return out;
    }
};

TEST_F(HtmlInputCellTest, EachInputTypeMakesItsMappedWidget)
{
    struct Case
    {
        const char* type;
        const char* windowType;
        const HtmlInputCellInfo* info;
    } cases[] = {
        {"window", "DefaultWindow", &HtmlInputWindow::getCellInfo()},
        {"button", "CEGUI/PushButton", &HtmlInputButton::getCellInfo()},
        {"submit", "CEGUI/PushButton", &HtmlInputSubmit::getCellInfo()},
        {"reset", "CEGUI/PushButton", &HtmlInputReset::getCellInfo()},
        {"text", "CEGUI/Editbox", &HtmlInputText::getCellInfo()},
        {"password", "CEGUI/Editbox", &HtmlInputPassword::getCellInfo()},
        {"checkbox", "CEGUI/ToggleButton", &HtmlInputCheckBox::getCellInfo()},
    };
    for (const Case& c : cases) {
        HtmlCtrl* ctrl = control((std::string("<input type=\"") + c.type + "\" name=\"w\" width=\"30\" height=\"10\"/>").c_str());
        const auto made = cells(ctrl);
        ASSERT_EQ(made.size(), 1u) << c.type;
        EXPECT_EQ(&made[0]->getInputCellInfo(), c.info) << c.type;
        ASSERT_NE(made[0]->getWidget(), nullptr) << c.type;
        EXPECT_EQ(made[0]->getWidget()->getType(), c.windowType) << c.type;
        EXPECT_EQ(made[0]->getWidget()->getName(), "w") << c.type;
        EXPECT_EQ(made[0]->getWidget()->getParent(), ctrl) << c.type;
        EXPECT_TRUE(made[0]->isKindOf(HtmlInputCell::getCellInfo()));
        WindowManager::getSingleton().destroyWindow(ctrl);
    }
    EXPECT_TRUE(HtmlInputSubmit::getCellInfo().isKindOf(HtmlInputButton::getCellInfo()));
    EXPECT_FALSE(HtmlInputButton::getCellInfo().isKindOf(HtmlInputSubmit::getCellInfo()));
    EXPECT_TRUE(HtmlInputPassword::getCellInfo().isKindOf(HtmlInputText::getCellInfo()));
}

TEST_F(HtmlInputCellTest, PasswordIsMaskedAndCheckboxFollowsChecked)
{
    HtmlCtrl* ctrl = control("<input type=\"password\" name=\"p\" value=\"secret\"/>"
                             "<input type=\"checkbox\" name=\"c\" checked=\"true\"/>");
    auto* password = dynamic_cast<Editbox*>(ctrl->getChild("p"));
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->isTextMasked());
    EXPECT_EQ(ctrl->getInputValue("p"), std::make_pair(String("secret"), String(".*")));
    auto* box = dynamic_cast<ToggleButton*>(ctrl->getChild("c"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(ctrl->getInputValue("none"), std::make_pair(String(), String()));
}

TEST_F(HtmlInputCellTest, UnnamedWidgetsGetDistinctAutoNames)
{
    HtmlCtrl* ctrl = control("<input type=\"button\"/><input type=\"button\"/>");
    const auto made = widgets(ctrl);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0]->getName(), made[1]->getName());
    for (Window* w : made) {
        EXPECT_EQ(w->getName().find("Form"), 0u);
        EXPECT_NE(w->getName().find("__auto_"), String::npos);
    }
}

TEST_F(HtmlInputCellTest, AnInputNameNeverTakesAnExistingWindowsName)
{
    HtmlCtrl* ctrl = create<HtmlCtrl>("CEGUI/HtmlCtrl", "Clash", 400, 200);
    Window* existing = WindowManager::getSingleton().createWindow("DefaultWindow", "ok");
    ctrl->addChild(existing);
    ctrl->setText("<input type=\"button\" name=\"ok\"/><input type=\"button\" name=\"ok\"/>");
    EXPECT_EQ(existing->getName(), "ok");
    EXPECT_EQ(ctrl->getChild("ok"), existing);
    EXPECT_EQ(ctrl->getChildCount(), 3u);
    EXPECT_EQ(HtmlGuiTest::guiLog().count("A Window object with the name 'ok' already exists", Warnings), 2);
}

TEST_F(HtmlInputCellTest, AnUnmappedInputTypeShowsTheNoticeAndSurvivesRelayout)
{
    HtmlCtrl* ctrl = control("<input type=\"radio\" name=\"r\"/>");
    EXPECT_EQ(ctrl->getChildCount(), 0u);
    const float height = ctrl->getContentSize().d_height;
    EXPECT_GT(height, 0.0f);  // the notice text
    EXPECT_NO_THROW(ctrl->setWidth(UDim(0, 150)));
    EXPECT_GE(ctrl->getContentSize().d_height, height);
}

TEST_F(HtmlInputCellTest, ButtonFiresItsValueSubmitAndResetFireNothing)
{
    HtmlCtrl* ctrl = control("<input type=\"button\" name=\"b\" value=\"buy\" id=\"3\"/>"
                             "<input type=\"submit\" name=\"s\"/><input type=\"reset\" name=\"r\"/>");
    std::vector<std::pair<String, int>> clicks;
    ctrl->subscribeEvent(HtmlCtrl::EventButtonClicked, [&](const EventArgs& args) {
        const auto& item = static_cast<const HtmlItemEventArgs&>(args);
        clicks.emplace_back(item.text, item.id);
        EXPECT_EQ(item.button, LeftButton);
        return true;
    });
    for (const char* name : {"b", "s", "r"}) {
        WindowEventArgs args(ctrl->getChild(name));
        ctrl->getChild(name)->fireEvent(PushButton::EventClicked, args, PushButton::EventNamespace);
    }
    EXPECT_EQ(clicks, (std::vector<std::pair<String, int>>{{"buy", 3}}));
}

TEST_F(HtmlInputCellTest, ScrolledOutHidesBackShowsAndInvisibleStaysHidden)
{
    HtmlCtrl* ctrl = control("<input type=\"button\" name=\"b\"/><input type=\"button\" name=\"h\" visible=\"false\"/>");
    Window* button = ctrl->getChild("b");
    Window* hidden = ctrl->getChild("h");
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    ctrl->setDrawRange(500, 600);
    ctrl->renderHtml();
    EXPECT_FALSE(button->isVisible());
    ctrl->setDrawRange(0, 600);
    ctrl->renderHtml();
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(HtmlInputCellTest, TextValidationDefaultsAndStaysBounded)
{
    HtmlCtrl* ctrl = control("<input type=\"text\" name=\"t\" vali=\"\" value=\"v\"/>"
                             "<input type=\"text\" name=\"evil\" vali=\"(a+)+$\"/>");
    EXPECT_EQ(ctrl->getInputValue("t"), std::make_pair(String("v"), String(".*")));
    auto* evil = static_cast<Editbox*>(ctrl->getChild("evil"));
    EXPECT_EQ(evil->getValidationString(), "(a+)+$");
    // PCRE's match limit ends the backtracking: the text is simply not valid.
    EXPECT_EQ(MatchProbe::of(*evil, "aaaa"), RegexMatcher::MS_VALID);
    EXPECT_NE(MatchProbe::of(*evil, String(10000, 'a') + "b"), RegexMatcher::MS_VALID);
}

TEST_F(HtmlInputCellTest, AWidgetFailingItsClassTestIsDestroyed)
{
    struct Case
    {
        const char* what;
        std::function<HtmlInputCell*(Ogre::TagInput*)> make;
    } cases[] = {
        {"button", [](Ogre::TagInput* t) { return new HtmlInputButton(t, "DefaultWindow"); }},
        {"text", [](Ogre::TagInput* t) { return new HtmlInputText(t, "DefaultWindow"); }},
        {"checkbox", [](Ogre::TagInput* t) { return new HtmlInputCheckBox(t, "DefaultWindow"); }},
    };
    for (const Case& c : cases) {
        Ogre::TagInput tag;
        tag.name = u"wrong";
        std::unique_ptr<HtmlInputCell> cell(c.make(&tag));
        cell->setParentWindow(sheet);
        EXPECT_EQ(cell->getValue(), std::make_pair(String(), String())) << c.what;
        EXPECT_THROW(cell->layout(100, true, -1), GenericException) << c.what;
        EXPECT_EQ(cell->getWidget(), nullptr) << c.what;
        EXPECT_FALSE(sheet->isChild("wrong")) << c.what;
    }
}

TEST_F(HtmlInputCellTest, FactoryFindsRegisteredTypesOnly)
{
    HtmlWindowRenderer first(sheet);  // the first renderer registers the types
    EXPECT_EQ(HtmlInputCellFactory::findCellType("button"), &HtmlInputButton::getCellInfo());
    try {
        HtmlInputCellFactory::findCellType("Button");
        FAIL() << "no exception";
    } catch (const GenericException& e) {
        EXPECT_EQ(e.getMessage(),
                  gbk("请在scheme文件中设置好HtmlMapping，HtmlManager::getInputMapping，无法找到TargetType：") + "Button");
    }
}
}  // namespace
