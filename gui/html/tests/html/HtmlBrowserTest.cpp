#include "HtmlGuiFixture.h"

#include "gui/html/HtmlBrowser.h"
#include "gui/html/HtmlBrowserLua.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlItemEventArgs.h"

#include "engine/canvas/html/HtmlDocument.h"

#include <lua.hpp>
#include <tolua++.h>

using namespace CEGUI;

namespace {
class HtmlBrowserTest : public HtmlGuiTest::HtmlTest
{
protected:
    HtmlBrowser* browser(float w = 300, float h = 120)
    {
        HtmlBrowser* b = create<HtmlBrowser>("Korvellin/HtmlBrowser", "Browser", w, h);
        EXPECT_NE(b, nullptr);
        return b;
    }
    static void followLink(HtmlBrowser* b, const char* target)
    {
        HtmlItemEventArgs args(b->getHtmlCtrl());
        args.text = target;
        b->getHtmlCtrl()->fireEvent(HtmlCtrl::EventHrefClicked, args, HtmlCtrl::EventNamespace);
    }
    static void addLines(HtmlBrowser* b, int count)
    {
        for (int i = 0; i < count; ++i)
            b->addHtmlString(String("line<br/>"));
    }
};

TEST_F(HtmlBrowserTest, LookSuppliesChildrenAndTheViewExcludesFrameAndScrollbar)
{
    HtmlBrowser* b = browser();
    ASSERT_NE(b->getHtmlCtrl(), nullptr);
    EXPECT_TRUE(b->getHtmlCtrl()->isNonClient());
    // 2-pixel frame; the visible vertical scrollbar (12 wide) is right-aligned.
    EXPECT_EQ(b->getViewableArea(), Rectf(2, 2, 300 - 2 - 12, 120 - 2));
    b->setVertScrollbarVisible(false);
    EXPECT_EQ(b->getViewableArea(), Rectf(2, 2, 300 - 2, 120 - 2));
}

TEST_F(HtmlBrowserTest, AutoScrollbarFollowsTheContent)
{
    HtmlBrowser* b = browser();
    b->setProperty("AutoScrollbarsVisible", "true");
    EXPECT_TRUE(b->isAutoScrollbarsVisible());
    EXPECT_FALSE(b->getVertScrollbar()->isVisible());
    addLines(b, 30);
    EXPECT_TRUE(b->getVertScrollbar()->isVisible());
    EXPECT_EQ(b->getVertScrollbar()->getDocumentSize(), b->getHtmlCtrl()->getContentSize().d_height);
    b->clearHtml();
    b->addHtmlString(String("short"));
    EXPECT_FALSE(b->getVertScrollbar()->isVisible());
}

TEST_F(HtmlBrowserTest, NoWrapHidesBothScrollbarsAndFittingSizeAddsTheFrame)
{
    HtmlBrowser* b = browser();
    b->setAutoScrollbarsVisible(true);
    addLines(b, 30);
    ASSERT_TRUE(b->getVertScrollbar()->isVisible());
    const Sizef content = b->getHtmlCtrl()->getContentSize();
    // Frame 2 + 2 and the 12-pixel scrollbar across, frame 2 + 2 down.
    EXPECT_EQ(b->getFittingSize(), Sizef(content.d_width + 16, content.d_height + 4));
    b->setNoWrap(true);
    EXPECT_TRUE(b->getHtmlCtrl()->isNoWrap());
    b->addHtmlString(String("one more"));
    EXPECT_FALSE(b->getVertScrollbar()->isVisible());
    EXPECT_FALSE(b->getHorzScrollbar()->isVisible());
}

TEST_F(HtmlBrowserTest, StepIsATenthOfTheViewButAtLeastOne)
{
    struct Case
    {
        float height, step;
    } cases[] = {{204, 20}, {9, 1}};
    for (const Case& c : cases) {
        HtmlBrowser* b = browser(300, c.height);
        b->addHtmlString(String("x"));
        EXPECT_FLOAT_EQ(b->getVertScrollbar()->getStepSize(), c.step) << c.height;
        WindowManager::getSingleton().destroyWindow(b);
        WindowManager::getSingleton().cleanDeadPool();
    }
}

TEST_F(HtmlBrowserTest, AutoScrollToEndKeepsTheLastLineInView)
{
    HtmlBrowser* b = browser();
    b->setAutoScrollToEnd(true);
    addLines(b, 40);
    Scrollbar* bar = b->getVertScrollbar();
    EXPECT_GT(bar->getScrollPosition(), 0.0f);
    EXPECT_FLOAT_EQ(bar->getScrollPosition(), bar->getDocumentSize() - bar->getPageSize());
    // The control starts that far above the view.
    EXPECT_FLOAT_EQ(b->getHtmlCtrl()->getArea().d_min.d_y.d_offset, 2.0f - bar->getScrollPosition());
}

TEST_F(HtmlBrowserTest, FileLinksLoadAndAnchorsScroll)
{
    HtmlBrowser* b = browser();
    followLink(b, "notes.htm#middle");
    HtmlCtrl* c = b->getHtmlCtrl();
    const std::int32_t middle = c->getElementY(String("middle"));
    ASSERT_GT(middle, 0);
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), static_cast<float>(middle));
    b->setVertScrollPosition(0);
    followLink(b, "#middle");
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), static_cast<float>(middle));
    // Near the end: the last page, not beyond.
    followLink(b, "#bottom");
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), c->getContentExtent().bottom() - b->getPixelSize().d_height);
    // "file#" only loads: the file replaces what was added since.
    const float notesHeight = c->getContentSize().d_height;
    b->addHtmlString(String("extra<br/>extra"));
    b->setVertScrollPosition(0);
    followLink(b, "notes.htm#");
    EXPECT_EQ(c->getContentSize().d_height, notesHeight);
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), 0.0f);
}

TEST_F(HtmlBrowserTest, RefusalsAreLogged)
{
    HtmlBrowser* b = browser();
    b->addHtmlString(String("kept"));
    const Sizef before = b->getHtmlCtrl()->getContentSize();
    b->addHtmlString(String());
    EXPECT_EQ(HtmlGuiTest::guiLog().count("html browser add string error, text is null", Errors), 1);
    b->loadHtmlFile("missing.htm", "html");
    EXPECT_EQ(HtmlGuiTest::guiLog().count(u8"get html file [missing.htm] fail！", Errors), 1);
    for (const char* name : {"../notes.htm", "/etc/passwd", "\\notes.htm", "C:notes.htm", "a/../../x.htm"}) {
        HtmlGuiTest::guiLog().lines.clear();
        followLink(b, name);
        EXPECT_EQ(HtmlGuiTest::guiLog().count("refused a name that is no resource name", Errors), 1) << name;
    }
    EXPECT_EQ(b->getHtmlCtrl()->getContentSize(), before);
}

TEST_F(HtmlBrowserTest, WheelScrollsOnlyWhenContentOverflows)
{
    HtmlBrowser* b = browser();
    MouseEventArgs wheel(b->getHtmlCtrl());
    wheel.wheelChange = -1;
    b->getHtmlCtrl()->fireEvent(Window::EventMouseWheel, wheel, Window::EventNamespace);
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), 0.0f);
    EXPECT_GT(wheel.handled, 0u);
    addLines(b, 40);
    b->getHtmlCtrl()->fireEvent(Window::EventMouseWheel, wheel, Window::EventNamespace);
    EXPECT_FLOAT_EQ(b->getVertScrollPosition(), b->getVertScrollbar()->getStepSize());
}

TEST_F(HtmlBrowserTest, ScriptsReachTheFiveOperations)
{
    HtmlBrowser* b = browser();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    openHtmlBrowserLua(L);
    tolua_pushusertype(L, b, "CEGUI::HtmlBrowser");
    lua_setglobal(L, "browser");
    const char* script =
        "browser:setAutoScrollToEnd(true)\n"
        "for i = 1, 40 do browser:addHtmlString('line<br/>') end\n"
        "assert(tolua.type(browser:getHtmlCtrl()) == 'CEGUI::HtmlCtrl')\n"
        "assert(browser:getVertScrollbar() ~= nil)\n"
        "browser:vertScrollToEnd()\n";
    ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
    EXPECT_TRUE(b->isAutoScrollToEnd());
    EXPECT_GT(b->getVertScrollPosition(), 0.0f);
    EXPECT_NE(luaL_dostring(L, "browser:addHtmlString(42, 43)"), 0);
    lua_close(L);
}
}  // namespace

namespace {
// The link target a script's addHtmlString leaves at the top left of a cleared browser.
std::u16string linkAfterScript(HtmlBrowser* b, const std::string& target)
{
    b->clearHtml();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    openHtmlBrowserLua(L);
    tolua_pushusertype(L, b, "CEGUI::HtmlBrowser");
    lua_setglobal(L, "browser");
    const std::string script = "browser:addHtmlString('<a href=\"" + target + "\">link</a>')";
    EXPECT_EQ(luaL_dostring(L, script.c_str()), 0) << lua_tostring(L, -1);
    lua_close(L);
    std::u16string href, value;
    int id = 0;
    b->getHtmlCtrl()->getDocument()->getLinkInfoAt(3, 3, href, value, id);
    return href;
}
}  // namespace

TEST_F(HtmlBrowserTest, ScriptStringsCutInsideACharacterKeepOnlyWholeCharacters)
{
    HtmlBrowser* b = browser(600, 120);
    // Lua's decimal escapes: 231 153 187 is the UTF-8 of U+767B.
    const struct { const char* target; std::u16string href; } cases[] = {
        {"ab", u"ab"},
        {"ab\\231\\153\\187", u"ab\u767B"},
        {"ab\\231\\153", u"ab"},           // cut before the closing quote
        {"ab\\231", u"ab"},
        {"a\\231\\153b", u"ab"},           // cut inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkAfterScript(b, c.target), c.href) << c.target;
}
