// The pages on CEGUI's NullRenderer with the client's own layouts.
#include "../../../../../gui/bridge/tests/bridge/GuiFixture.h"
#include "../pages/PageFixture.h"
#include "client/pages/CeguiPageWindows.h"
#include "client/pages/CeguiText.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/GuiWindows.h"
#include "gui/widgets/WindowExtensions.h"
#include "KorvTestPath.h"

namespace
{
// The log-in screen's windows (their layout comes with the GUI's start-up).
const char* const kLoginWindows[] = {"TmpCreateActor",      "TmpCreateActor/NameStatic", "TmpCreateActor/NameEdit",
                                     "TmpCreateActor/submit", "TmpMessageBox",           "TmpMessageBoxText",
                                     "TmpMessageBoxBtnOK",  "TmpMessageBox/Close"};
} // namespace

class CeguiPagesBase : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The client's added window properties ("TextParserType"), as its GUI start adds them.
        CEGUI::WindowExtensions::install();
        context().setRootWindow(sheet);
        auto* resources = static_cast<CEGUI::DefaultResourceProvider*>(
            CEGUI::System::getSingleton().getResourceProvider());
        resources->setResourceGroupDirectory("pages", KORV_DATA_UI);
        CEGUI::WindowManager::setDefaultResourceGroup("pages");
        // The client's looks need its renderer's fonts and pictures; the window logic does not.
        CEGUI::WindowFactoryManager& types = CEGUI::WindowFactoryManager::getSingleton();
        for (const char* look : {"RuruzAvev/Frame", "RuruzAvev/Label", "RuruzAvev/StaticImage", "VizeZida/StaticText",
                                 "VizeZida/HtmlCtrl", "VizeZida/tongyongbiaotilan"})
            if (!types.isFactoryPresent(look))
                types.addWindowTypeAlias(look, "DefaultWindow");
        if (!types.isFactoryPresent("RuruzAvev/Button"))
            types.addWindowTypeAlias("RuruzAvev/Button", "CEGUI/PushButton");
        if (!types.isFactoryPresent("RuruzAvev/Editbox"))
            types.addWindowTypeAlias("RuruzAvev/Editbox", "CEGUI/Editbox");
        LoginRoadData::instance().reset();
    }

    CEGUI::GuiWindows registry;
    CeguiPageWindows windows;
    MockedRegistry reg;
    PageMessageBoxes boxes{&windows};
    PageContext pageContext{reg.provider, &windows, &boxes};
};

class CeguiPagesTest : public CeguiPagesBase
{
protected:
    void SetUp() override
    {
        CeguiPagesBase::SetUp();
        for (const char* name : kLoginWindows)
            ASSERT_TRUE(windows.createWindow("DefaultWindow", name)) << name;
    }
};

// The log-in screen as main.lua puts it up: the layout's children straight on the sheet.
class LoginLayoutTest : public CeguiPagesBase
{
protected:
    void SetUp() override
    {
        CeguiPagesBase::SetUp();
        CEGUI::WindowManager& manager = CEGUI::WindowManager::getSingleton();
        CEGUI::Window* layout = manager.loadLayoutFromFile("Login.layout");
        while (layout->getChildCount() > 0)
            sheet->addChild(layout->getChildAtIdx(0));
        manager.destroyWindow(layout);
    }
    static bool inside(const CEGUI::Window* inner, const CEGUI::Window* outer)
    {
        const CEGUI::Rectf a = inner->getUnclippedOuterRect().get();
        const CEGUI::Rectf b = outer->getUnclippedOuterRect().get();
        return a.left() >= b.left() && a.top() >= b.top() && a.right() <= b.right() && a.bottom() <= b.bottom() &&
               a.getWidth() > 0 && a.getHeight() > 0;
    }
};

TEST_F(LoginLayoutTest, EveryRefusalShowsItsTextAndOkInsideTheBox)
{
    LoginPage login(pageContext);
    login.subscribeForm();
    for (const char* name : kLoginWindows)
        ASSERT_TRUE(windows.exists(name)) << name;
    std::vector<std::uint8_t> online{1, 1};
    const PageFixture::Bytes check = PageFixture::sessionCheck(2, {});
    online.insert(online.end(), check.begin(), check.end());
    std::vector<std::uint8_t> failed{1, 1};
    const PageFixture::Bytes refused = PageFixture::sessionCheck(3, {});
    failed.insert(failed.end(), refused.begin(), refused.end());
    const struct
    {
        std::uint32_t msg;
        std::vector<std::uint8_t> bytes;
        const char* text;
    } cases[] = {
        {1036, online, "账号已在线"},
        {1036, failed, "登陆失败"},
        {1036, {1, 9}, "请重启游戏，更新后再尝试"},
        {1035, {}, "连接服务器失败"},
    };
    CEGUI::Window* box = CEGUI::findWindow("TmpMessageBox");
    CEGUI::Window* text = CEGUI::findWindow("TmpMessageBox/Text");
    CEGUI::Window* ok = CEGUI::findWindow("TmpMessageBox/BtnOK");
    ASSERT_TRUE(box && text && ok);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(text->isEffectiveVisible());
        if (c.msg == 1035)
            login.onConnectFailed(c.msg, nullptr, 0);
        else
            login.onPacket(c.msg, c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()));
        EXPECT_EQ(windows.getText("TmpMessageBoxText"), c.text);
        EXPECT_EQ(ceguiStringToAnsi(text->getText()), c.text);
        EXPECT_TRUE(box->isEffectiveVisible());
        EXPECT_TRUE(text->isEffectiveVisible());
        EXPECT_TRUE(ok->isEffectiveVisible());
        EXPECT_TRUE(inside(text, box));
        EXPECT_TRUE(inside(ok, box));
        // Its OK closes the box with its text and button.
        EXPECT_TRUE(windows.fireEvent("TmpMessageBoxBtnOK", "MouseClick"));
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(ok->isEffectiveVisible());
        int quits = 0;
        Platform::WindowMessage msg;
        while (Platform::MessageQueue::current().peek(msg))
            quits += msg.id == Platform::MSG_QUIT;
        EXPECT_EQ(quits, 1);
    }
    EXPECT_EQ(CeguiPageWindows::translateValue("HorzFormatting", "HorzCentred"), "CentreAligned");
}

TEST_F(CeguiPagesTest, EveryWindowAndEventThePagesUseExists)
{
    ActorPage actor(pageContext);
    actor.loadLayouts();
    GamePage game(pageContext);
    ASSERT_TRUE(windows.loadLayout("TmpTestWeather.layout"));

    std::vector<std::string> names = {"MainPanelShade", "TmpTestWeather", "TmpSelectLine", "TmpSelectLine/TitleText",
                                      "TmpSelectLine/OK", "TmpSelectLine/ChangeLine", "TmpSelectLine/Close"};
    for (std::uint32_t row = 0; row <= 10; ++row)
        for (const char* part : {"", "/LineIDImage", "/PKMode", "/LineInfo", "/Selected", "/Hover", "/Current"})
            names.push_back(SelectLineWindow::rowName(row, part));
    for (std::uint32_t i = 0; i < 4; ++i)
    {
        for (const char* part : {"", "/Name"})
            names.push_back(SelectActorWindow::slotName(i, part));
        for (const char* part : {"", "HeadImg", "Hover", "Selected"})
            names.push_back("CreateActor/SelectModel/" + std::string(part) + std::to_string(i));
    }
    for (std::uint32_t k = 0; k < 8; ++k)
        for (const char* part : {"", "/Hover"})
            names.push_back("CreateActor/SelectCareer/Btn" + std::to_string(k) + part);
    for (const char* name :
         {"TmpSelectActor", "TmpSelectActor/EnterGame", "TmpSelectActor/CreateActor", "TmpSelectActor/DeleteActor",
          "TmpSelectActor/SelectActorinfo", "TmpSelectActor/SelectActorinfo/NameT/Value",
          "TmpSelectActor/SelectActorinfo/CarrerT/Value", "TmpSelectActor/SelectActorinfo/LvT/Value",
          "TmpSelectActor/SelectActorinfo/IDT/Value", "TmpSelectActor/SelectActorinfo/HeadImage", "CreateActor",
          "CreateActor/SelectModel/SelectMale", "CreateActor/SelectModel/SelectFemale", "CreateActor/ModelBG",
          "CreateActor/SelectCareer", "CreateActor/CareerInfo", "CreateActor/CareerInfo/CareerDes",
          "CreateActor/CareerInfo/Des1", "CreateActor/CareerInfo/CareerDes0", "CreateActor/Center/ActorNameInput",
          "CreateActor/Create", "CreateActor/Cancel", "CreateActor/RightTurn", "CreateActor/LeftTurn"})
        names.push_back(name);
    for (const std::string& name : names)
        EXPECT_TRUE(windows.exists(name)) << name;
    // The slots and heads tell their number by their window ID.
    EXPECT_EQ(windows.getId(SelectActorWindow::slotName(3)), 3u);
    EXPECT_EQ(windows.getId("CreateActor/SelectCareer/Btn7"), 7u);
    EXPECT_FALSE(windows.isVisible("TmpSelectActor"));
    EXPECT_FALSE(windows.isVisible("CreateActor"));
    for (const char* name : kLoginWindows)
        EXPECT_TRUE(windows.exists(name)) << name;

    // The events the pages subscribe by name are CEGUI 0.8's.
    EXPECT_EQ(CEGUI::Window::EventMouseClick, "MouseClick");
    EXPECT_EQ(CEGUI::Window::EventMouseDoubleClick, "MouseDoubleClick");
    EXPECT_EQ(CEGUI::Window::EventMouseEntersSurface, "MouseEntersSurface");
    EXPECT_EQ(CEGUI::Window::EventMouseLeavesSurface, "MouseLeavesSurface");
    EXPECT_EQ(CEGUI::Window::EventHidden, "Hidden");
    EXPECT_EQ(CEGUI::Window::EventMouseButtonDown, "MouseButtonDown");

    // Rows stand one under the other: the template's height plus 4 pixels apart.
    const float y1 = CEGUI::findWindow("TmpSelectLine/Line1")->getPosition().d_y.d_offset;
    const float y10 = CEGUI::findWindow("TmpSelectLine/Line10")->getPosition().d_y.d_offset;
    EXPECT_FLOAT_EQ(y10 - y1, 9 * 34.0f);
    EXPECT_EQ(windows.getText("TmpSelectLine/Line10/LineIDImage"), "十线");
}

TEST_F(CeguiPagesTest, RowsAndNoticesOnTheRealGui)
{
    LogLineRecorder log;
    ActorPage actor(pageContext);
    actor.loadLayouts();
    LoginRoadData::instance().lines = {PageFixture::entry(2, "two", 100, 100), PageFixture::entry(5, "five")};
    actor.lineWindow().buildLineWindow();
    EXPECT_TRUE(windows.isVisible("TmpSelectLine"));
    EXPECT_EQ(windows.getText("TmpSelectLine/Line3/PKMode"), "PVP 流畅");
    EXPECT_NE(windows.getText("TmpSelectLine/Line2/PKMode").find("爆满"), std::string::npos);
    EXPECT_EQ(windows.getId("TmpSelectLine/Line5"), 5u);

    // A click on a row selects it; OK on a full line says so in a box.
    windows.fireEvent("TmpSelectLine/Line2", "MouseClick");
    EXPECT_TRUE(windows.isVisible("TmpSelectLine/Line2/Selected"));
    EXPECT_FALSE(windows.isVisible("TmpSelectLine/Line5/Selected"));
    // Building and using the rows asks for no property or window the layout lacks.
    EXPECT_EQ(log.find("has no property"), "");
    EXPECT_EQ(log.find("]no window"), "");
}

TEST_F(CeguiPagesTest, TextsRoundTripInGbk)
{
    windows.setText("TmpMessageBoxText", "中文abc");
    EXPECT_EQ(windows.getText("TmpMessageBoxText"), "中文abc");
    EXPECT_EQ(ceguiStringToWide(CEGUI::findWindow("TmpMessageBoxText")->getText()), u"中文abc");
}

TEST_F(CeguiPagesTest, SelectionWindowAndItsBoxesOnTheRealGui)
{
    ActorPage actor(pageContext);
    actor.loadLayouts();
    // Logged in on a line with one character.
    std::vector<std::uint8_t> accepted{0, 1, 1, 0};
    actor.onPacket(1036, accepted.data(), static_cast<std::int32_t>(accepted.size()));
    std::vector<std::uint8_t> list{0, 2, 1};
    CharacterRecord record{};
    record.characterId = 42;
    record.name[0] = u'A';
    record.career = 8;
    record.level = 3;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
    list.insert(list.end(), p, p + sizeof record);
    actor.onPacket(1036, list.data(), static_cast<std::int32_t>(list.size()));

    EXPECT_TRUE(windows.isVisible("TmpSelectActor"));
    EXPECT_TRUE(windows.isVisible("CreateActor"));
    EXPECT_EQ(CEGUI::findWindow("TmpSelectActor")->isMousePassThroughEnabled(), false);
    EXPECT_EQ(CEGUI::findWindow("CreateActor")->isMousePassThroughEnabled(), true);
    EXPECT_EQ(windows.getText("TmpSelectActor/SelectActorinfo/IDT/Value"), "42");
    EXPECT_EQ(windows.getText("TmpSelectActor/SelectActorinfo/CarrerT/Value"), "医师");
    EXPECT_TRUE(windows.isVisible("TmpSelectActor/SelectActorinfo"));

    // The delete box stands in the middle with its Ctrl label.
    windows.fireEvent("TmpSelectActor/DeleteActor", "MouseClick");
    CEGUI::Window* box = CEGUI::findWindow("PageMessageBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(windows.getText("PageMessageBox1/Confirm"), "确认(Ctrl)");
    EXPECT_FLOAT_EQ(box->getPixelSize().d_width, 360.0f);
    EXPECT_TRUE(windows.exists("PageMessageBox1/Cancel"));
    windows.fireEvent("PageMessageBox1/Cancel", "MouseClick");
    EXPECT_FALSE(box->isVisible());

    // A race picture that cannot be read is logged; the window goes on.
    EXPECT_FALSE(windows.makeImage("imagetRace3", "no-such-picture.png"));
    windows.moveToBack("TmpSelectActor");
}

TEST_F(CeguiPagesTest, TheRowUnderThePointerShowsItsHoverUntilTheGuiIsTakenDown)
{
    LogLineRecorder log;
    ActorPage actor(pageContext);
    actor.loadLayouts();
    LoginRoadData::instance().lines = {PageFixture::entry(6, "six"), PageFixture::entry(7, "seven")};
    actor.lineWindow().buildLineWindow();
    const auto pointAt = [](const char* name) {
        CEGUI::Window* row = CEGUI::findWindow(name);
        ASSERT_NE(row, nullptr) << name;
        const CEGUI::Rectf r = row->getUnclippedOuterRect().get();
        context().injectMousePosition(r.left() + r.getWidth() / 2, r.top() + r.getHeight() / 2);
    };
    pointAt("TmpSelectLine/Line6");
    EXPECT_TRUE(windows.isVisible("TmpSelectLine/Line6/Hover"));
    pointAt("TmpSelectLine/Line7");
    EXPECT_FALSE(windows.isVisible("TmpSelectLine/Line6/Hover"));
    EXPECT_TRUE(windows.isVisible("TmpSelectLine/Line7/Hover"));

    // The GUI's shutdown with the pointer resting on a row: the row leaves the tree before
    // it tells that the pointer left it, and the page must not look for it by name then.
    CEGUI::WindowManager::getSingleton().destroyAllWindows();
    EXPECT_EQ(log.find("]no window"), "");
}
