// The pages on CEGUI's NullRenderer with the client's own layouts.
#include "../../../../../gui/bridge/tests/bridge/GuiFixture.h"
#include "../pages/PageFixture.h"
#include "client/pages/CeguiPageWindows.h"
#include "client/pages/CeguiText.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/GuiWindows.h"

namespace
{
// The log-in screen's windows (their layout comes with the GUI's start-up).
const char* const kLoginWindows[] = {"TmpCreateActor",      "TmpCreateActor/NameStatic", "TmpCreateActor/NameEdit",
                                     "TmpCreateActor/submit", "TmpMessageBox",           "TmpMessageBoxText",
                                     "TmpMessageBoxBtnOK",  "TmpMessageBox/Close",       "TmpSelectActor",
                                     "TmpSelectActor/CreateActor"};
} // namespace

class CeguiPagesTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        context().setRootWindow(sheet);
        auto* resources = static_cast<CEGUI::DefaultResourceProvider*>(
            CEGUI::System::getSingleton().getResourceProvider());
        resources->setResourceGroupDirectory("pages", KORV_DATA_UI);
        CEGUI::WindowManager::setDefaultResourceGroup("pages");
        for (const char* name : kLoginWindows)
            ASSERT_TRUE(windows.createWindow("DefaultWindow", name)) << name;
        LoginRoadData::instance().reset();
    }

    CEGUI::GuiWindows registry;
    CeguiPageWindows windows;
    MockedRegistry reg;
    PageMessageBoxes boxes{&windows};
    PageContext pageContext{reg.provider, &windows, &boxes};
};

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
    for (const std::string& name : names)
        EXPECT_TRUE(windows.exists(name)) << name;
    for (const char* name : kLoginWindows)
        EXPECT_TRUE(windows.exists(name)) << name;

    // The events the pages subscribe by name are CEGUI 0.8's.
    EXPECT_EQ(CEGUI::Window::EventMouseClick, "MouseClick");
    EXPECT_EQ(CEGUI::Window::EventMouseDoubleClick, "MouseDoubleClick");
    EXPECT_EQ(CEGUI::Window::EventMouseEntersSurface, "MouseEntersSurface");
    EXPECT_EQ(CEGUI::Window::EventMouseLeavesSurface, "MouseLeavesSurface");
    EXPECT_EQ(CEGUI::Window::EventHidden, "Hidden");

    // Rows stand one under the other: the template's height plus 4 pixels apart.
    const float y1 = CEGUI::findWindow("TmpSelectLine/Line1")->getPosition().d_y.d_offset;
    const float y10 = CEGUI::findWindow("TmpSelectLine/Line10")->getPosition().d_y.d_offset;
    EXPECT_FLOAT_EQ(y10 - y1, 9 * 34.0f);
    EXPECT_EQ(windows.getText("TmpSelectLine/Line10/LineIDImage"), "十线");
}

TEST_F(CeguiPagesTest, RowsAndNoticesOnTheRealGui)
{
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
}

TEST_F(CeguiPagesTest, LoginRefusalShowsInTheMessageBox)
{
    LoginPage login(pageContext);
    login.subscribeForm();
    const PageFixture::Bytes check = PageFixture::sessionCheck(2, {});
    std::vector<std::uint8_t> packet{1, 1};
    packet.insert(packet.end(), check.begin(), check.end());
    login.onPacket(1036, packet.data(), static_cast<std::int32_t>(packet.size()));
    EXPECT_EQ(windows.getText("TmpMessageBoxText"), "账号已在线");
    EXPECT_TRUE(windows.isVisible("TmpMessageBox"));
    EXPECT_EQ(CeguiPageWindows::translateValue("HorzFormatting", "HorzCentred"), "CentreAligned");
}

TEST_F(CeguiPagesTest, TextsRoundTripInGbk)
{
    windows.setText("TmpMessageBoxText", "中文abc");
    EXPECT_EQ(windows.getText("TmpMessageBoxText"), "中文abc");
    EXPECT_EQ(ceguiStringToWide(CEGUI::findWindow("TmpMessageBoxText")->getText()), u"中文abc");
}
