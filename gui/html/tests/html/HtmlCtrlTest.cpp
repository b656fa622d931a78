#include "HtmlGuiFixture.h"

#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlEventRouter.h"
#include "gui/html/HtmlItemEventArgs.h"
#include "gui/html/HtmlWindowRenderer.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/TagText.h"

using namespace CEGUI;

namespace {
class HtmlCtrlTest : public HtmlGuiTest::HtmlTest
{
protected:
    HtmlCtrl* control(float width = 300, float height = 200)
    {
        return create<HtmlCtrl>("CEGUI/HtmlCtrl", "Html", width, height);
    }
    // Top-level elements as (mask, text): plain text has mask 0 and its own text.
    static std::vector<std::pair<int, std::u16string>> elements(HtmlCtrl* c)
    {
        std::vector<std::pair<int, std::u16string>> out;
        for (Ogre::TagBase* tag = c->getDocument()->getRootTag()->getFirstChild(); tag; tag = tag->getNextSibling()) {
            const auto* filter = Ogre::TagFilter::castFrom(tag);
            const Ogre::TagBase* inner = filter ? tag->getFirstChild() : tag;
            const auto* text = Ogre::TagText::castFrom(inner);
            out.emplace_back(filter ? filter->mask : 0, text ? text->text : u"?");
        }
        return out;
    }
    static std::vector<Ogre::HtmlCell*> topCells(HtmlCtrl* c)
    {
        std::vector<Ogre::HtmlCell*> cells;
        for (Ogre::HtmlCell* cell = c->getDocument()->getRootCell()->getFirstChild(); cell; cell = cell->getNext())
            cells.push_back(cell);
        return cells;
    }
};

TEST_F(HtmlCtrlTest, ContentSizeStaysZeroUntilSized)
{
    HtmlCtrl* c = create<HtmlCtrl>("CEGUI/HtmlCtrl", "Unsized", 0, 0);
    EXPECT_EQ(c->getContentSize(), Sizef(0, 0));
    c->addHtmlString(String("hello"));
    EXPECT_EQ(c->getContentSize(), Sizef(0, 0));
    c->setWidth(UDim(0, 200));
    EXPECT_EQ(c->getContentSize().d_width, 200.0f);
    EXPECT_GT(c->getContentSize().d_height, 0.0f);
}

TEST_F(HtmlCtrlTest, FilteredTextIsWrappedWithItsMask)
{
    HtmlCtrl* c = control();
    c->addFilteredHtmlString(String("x"), 5);
    c->addFilteredHtmlString(String("y"), -1);
    const auto tags = elements(c);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0], std::make_pair(5, std::u16string(u"x")));
    EXPECT_EQ(tags[1], std::make_pair(-1, std::u16string(u"y")));
    EXPECT_EQ(c->getDocument()->getRootTag()->getFirstChild()->getChildCount(), 1);
}

TEST_F(HtmlCtrlTest, TextThatClosesTheFilterIsRefused)
{
    HtmlCtrl* c = control();
    c->setMaxLinesPerFilter(1);
    for (const char* text : {"a</filter>b", "a</FILTER >b", "</Filter"}) {
        HtmlGuiTest::guiLog().lines.clear();
        c->addFilteredHtmlString(String(text), 1);
        EXPECT_EQ(HtmlGuiTest::guiLog().count("refused text that closes its filter", Errors), 1) << text;
    }
    EXPECT_TRUE(elements(c).empty());
}

TEST_F(HtmlCtrlTest, LinesAreTrimmedPerFilterBit)
{
    HtmlCtrl* c = control();
    c->setMaxLinesPerFilter(2);
    c->addFilteredHtmlString(String("a"), 1);
    c->addFilteredHtmlString(String("b"), 1);
    c->addFilteredHtmlString(String("c"), 1);
    c->addFilteredHtmlString(String("d"), 2);
    using E = std::vector<std::pair<int, std::u16string>>;
    EXPECT_EQ(elements(c), (E{{1, u"b"}, {1, u"c"}, {2, u"d"}}));
    // Unfiltered text counts against every bit.
    c->addHtmlString(String("e"));
    EXPECT_EQ(elements(c), (E{{1, u"c"}, {2, u"d"}, {0, u"e"}}));
}

TEST_F(HtmlCtrlTest, TrimmingRemovesTheTrimmedElementsOwnCells)
{
    HtmlCtrl* c = control(120, 200);
    c->setMaxLinesPerFilter(1);
    // Plain text straight under the root breaks into several cells.
    c->addHtmlString(String("one two three four five six seven eight nine ten"));
    ASSERT_GT(topCells(c).size(), 1u);
    c->addFilteredHtmlString(String("kept"), 1);
    const auto cells = topCells(c);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->getTag(), c->getDocument()->getRootTag()->getFirstChild());
    EXPECT_EQ(c->getContentSize().d_height, static_cast<float>(cells[0]->getHeight()));
}

TEST_F(HtmlCtrlTest, FilterMaskHidesElementsWithoutHeight)
{
    HtmlCtrl* only = control();
    only->addFilteredHtmlString(String("b"), 3);
    const float oneLine = only->getContentSize().d_height;
    only->destroy();

    HtmlCtrl* c = create<HtmlCtrl>("CEGUI/HtmlCtrl", "Masked", 300, 200);
    c->addFilteredHtmlString(String("a"), 1);
    c->addFilteredHtmlString(String("b"), 3);
    const float both = c->getContentSize().d_height;
    c->setFilterMask(2);
    EXPECT_EQ(c->getFilterMask(), 2);
    EXPECT_EQ(c->getContentSize().d_height, oneLine);
    EXPECT_LT(oneLine, both);
    c->setFilterMask(4);
    EXPECT_EQ(c->getContentSize().d_height, 0.0f);
}

TEST_F(HtmlCtrlTest, ParserWidthMustBePositive)
{
    HtmlCtrl* c = control(300, 50);
    c->setParserWidth(0);
    EXPECT_EQ(HtmlGuiTest::guiLog().count("Specified parser width must be positive!", Errors), 1);
    EXPECT_EQ(c->getPixelSize(), Sizef(300, 50));
    c->setParserWidth(120);
    EXPECT_EQ(c->getPixelSize(), Sizef(120, 50));
}

TEST_F(HtmlCtrlTest, TextPropertyReplacesTheHtml)
{
    HtmlCtrl* c = control();
    c->addHtmlString(String("old"));
    c->setText("<font color=\"#FF0000\">new</font>");
    Ogre::TagBase* only = c->getDocument()->getRootTag()->getFirstChild();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getNextSibling(), nullptr);
    const auto* text = Ogre::TagText::castFrom(only->getFirstChild());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, u"new");
}

TEST_F(HtmlCtrlTest, WidthChangeRelaysOutAndNoWrapReportsWidestLine)
{
    HtmlCtrl* c = control(400, 200);
    c->addHtmlString(String("word word word word word word word word word word"));
    const float wide = c->getContentSize().d_height;
    c->setWidth(UDim(0, 80));
    EXPECT_GT(c->getContentSize().d_height, wide);
    c->setNoWrap(true);
    c->setWidth(UDim(0, 60));
    EXPECT_GT(c->getContentSize().d_width, 60.0f);
    EXPECT_EQ(c->getContentSize().d_height, wide);
}

TEST_F(HtmlCtrlTest, RenderUsesTheWindowAlpha)
{
    HtmlCtrl* c = control();
    c->setAlpha(0.5f);
    c->renderHtml();
    EXPECT_FLOAT_EQ(c->getRenderInterface()->getColours().d_top_left.getAlpha(), 0.5f);
    EXPECT_EQ(c->getRenderInterface()->getGeometryBuffer(), &c->getGeometryBuffer());
}

// Link events: A has a value, B only a target.
class HtmlRouterTest : public HtmlCtrlTest
{
protected:
    void SetUp() override
    {
        HtmlCtrlTest::SetUp();
        c = control(400, 100);
        c->addHtmlString(String("<a href=\"ta\" value=\"va\" id=\"7\">AAAA</a>  <a href=\"tb\">BBBB</a>"));
        a = linkCentre(u"ta");
        b = linkCentre(u"tb");
        for (const String& name : {HtmlCtrl::EventItemMouseEnter, HtmlCtrl::EventItemMouseLeave,
                                   HtmlCtrl::EventButtonClicked, HtmlCtrl::EventHrefClicked,
                                   HtmlCtrl::EventClickOnSpace}) {
            c->subscribeEvent(name, [this, name](const EventArgs& args) {
                const auto* item = dynamic_cast<const HtmlItemEventArgs*>(&args);
                fired.push_back(name + ":" + (item ? item->text : String("-")));
                return true;
            });
        }
    }
    Vector2f linkCentre(const std::u16string& href)
    {
        int x = -1, y = -1;
        c->getDocument()->getLinkPosition(href, x, y);
        EXPECT_GE(x, 0);
        return Vector2f(x + 4.0f, y + 4.0f);
    }
    void move(const Vector2f& at) { root->injectMousePosition(at.d_x, at.d_y); }
    void click(const Vector2f& down, const Vector2f& up)
    {
        move(down);
        root->injectMouseButtonDown(0);
        move(up);
        root->injectMouseButtonUp(0);
    }
    Ogre::TagA* link(const Vector2f& at)
    {
        return c->getDocument()->getRootCell()->getLinkAt(static_cast<int>(at.d_x), static_cast<int>(at.d_y));
    }

    HtmlCtrl* c = nullptr;
    Vector2f a, b;
    std::vector<String> fired;
};

TEST_F(HtmlRouterTest, MovingBetweenLinksLeavesThenEnters)
{
    move(a);
    move(Vector2f(a.d_x + 1, a.d_y));
    move(b);
    EXPECT_EQ(fired, (std::vector<String>{"EventItemMouseEnter:va", "EventItemMouseLeave:va", "EventItemMouseEnter:"}));
    EXPECT_FALSE(link(a)->isHovered());
    EXPECT_TRUE(link(b)->isHovered());
}

TEST_F(HtmlRouterTest, ClicksNeedPressAndReleaseOnOneLink)
{
    click(a, a);
    click(b, b);
    click(Vector2f(390, 90), Vector2f(390, 90));
    click(a, b);
    const std::vector<String> expected{"EventItemMouseEnter:va", "EventButtonClicked:va",
                                       "EventItemMouseLeave:va", "EventItemMouseEnter:", "EventHrefClicked:tb",
                                       "EventItemMouseLeave:", "EventClickOnSpace:-",
                                       "EventItemMouseEnter:va", "EventItemMouseLeave:va", "EventItemMouseEnter:"};
    EXPECT_EQ(fired, expected);
    EXPECT_FALSE(link(a)->isPressed());
    EXPECT_FALSE(link(b)->isPressed());
}

TEST_F(HtmlRouterTest, ClearingForgetsLinksWithoutEvents)
{
    move(a);
    root->injectMouseButtonDown(0);
    c->clearHtml();
    EXPECT_EQ(c->getEventRouter()->getHoveredLink(), nullptr);
    EXPECT_EQ(c->getEventRouter()->getPressedLink(), nullptr);
    root->injectMouseButtonUp(0);
    EXPECT_EQ(fired.back(), "EventClickOnSpace:-");
}
}  // namespace
