// Line layout, alignment, wrapping, hit tests and tables, measured with a render
// interface where every character is 10 × 10.
#include "HtmlTestSupport.h"

#include "engine/canvas/html/HtmlBrCell.h"
#include "engine/canvas/html/HtmlCellText.h"
#include "engine/canvas/html/HtmlTableCell.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagText.h"

namespace
{
using namespace HtmlTest;
using namespace Ogre;

// A leaf of a fixed size for container tests.
class BoxCell : public HtmlCell
{
public:
    BoxCell(int width, int height) { setSize(width, height); }
};

class HtmlLayoutTest : public HtmlFixture
{
};

TEST(HtmlContainerLayout, WidthsAndPaddings)
{
    struct Row
    {
        int value, unit, padding, available, width, contentLeft;
    };
    const Row rows[] = {
        {-20, 1, 0, 300, 240, 0},
        {-20, 0, 0, 300, 280, 0},
        {50, 0, 0, 30, 50, 0},
        {100, 1, -10, 200, 200, 20},
    };
    for (const Row& row : rows)
    {
        HtmlContainerCell cell;
        cell.setWidthValue(row.value, row.unit);
        cell.setPadding(row.padding);
        auto* box = new BoxCell(5, 5);
        cell.appendChild(box);
        cell.layout(row.available, true, -1);
        EXPECT_EQ(cell.getWidth(), row.width) << row.value;
        EXPECT_EQ(box->getX(), row.contentLeft) << row.value;
    }
    HtmlContainerCell empty;
    empty.setPadding(3);
    empty.layout(100, true, -1);
    EXPECT_EQ(empty.getHeight(), 6);
}

TEST(HtmlContainerLayout, BaselineAlignmentAndMinimumHeight)
{
    HtmlContainerCell cell;
    auto* tall = new BoxCell(10, 20);
    auto* low = new BoxCell(10, 10);
    cell.appendChild(tall);
    cell.appendChild(low);
    cell.layout(300, true, -1);
    EXPECT_EQ(tall->getY() + tall->getHeight(), 20);
    EXPECT_EQ(low->getY() + low->getHeight(), 20);
    EXPECT_EQ(cell.getHeight(), 20);

    struct Row
    {
        int alignment, expectedX;
    };
    for (const Row& row : {Row{1, 30}, Row{2, 15}})
    {
        HtmlContainerCell line;
        line.setWidthValue(100, 0);
        line.setHorizontalAlignment(row.alignment);
        auto* box = new BoxCell(70, 10);
        line.appendChild(box);
        line.layout(100, true, -1);
        EXPECT_EQ(box->getX(), row.expectedX);
    }

    for (const Row& row : {Row{1, 60}, Row{2, 30}, Row{0, 0}})
    {
        HtmlContainerCell block;
        block.setMinimumHeight(100, row.alignment);
        auto* box = new BoxCell(10, 40);
        block.appendChild(box);
        block.layout(100, true, -1);
        EXPECT_EQ(box->getY(), row.expectedX);
        EXPECT_EQ(block.getHeight(), 100);
    }
}

TEST(HtmlContainerLayout, JustifyLeavesTheLastLineLeft)
{
    HtmlContainerCell cell;
    cell.setHorizontalAlignment(3);
    BoxCell* boxes[3];
    for (auto*& box : boxes)
    {
        box = new BoxCell(40, 10);
        cell.appendChild(box);
    }
    cell.layout(100, true, -1);
    EXPECT_EQ(boxes[0]->getX(), 0);
    EXPECT_EQ(boxes[1]->getX(), 60); // ends at the right edge
    EXPECT_EQ(boxes[2]->getX(), 0);  // last line stays left
    EXPECT_EQ(boxes[2]->getY(), 10);
}

TEST(HtmlContainerLayout, SameWidthDoesNothingAndFindCellBetweenCells)
{
    HtmlContainerCell cell;
    auto* a = new BoxCell(10, 10);
    auto* b = new BoxCell(10, 20);
    cell.appendChild(a);
    cell.appendChild(b);
    cell.layout(300, true, -1);
    a->setPosition(77, 77);
    cell.layout(300, true, -1);
    EXPECT_EQ(a->getX(), 77);

    cell.invalidateLayout();
    cell.layout(300, true, -1);
    EXPECT_EQ(cell.findCell(5, 15, HtmlCell::FIND_EXACT), a);
    EXPECT_EQ(cell.findCell(5, 2, HtmlCell::FIND_EXACT), nullptr); // above a, beside b
    EXPECT_EQ(cell.getLinkAt(5, 2), nullptr);
    EXPECT_EQ(cell.findCell(25, 5, HtmlCell::FIND_EXACT), nullptr);
}

TEST_F(HtmlLayoutTest, WrappingSplitsTextAtTheWidth)
{
    document.setHtml(u"abcdefghijklmnopqrstuvwxy");
    layoutAt(100);
    auto cells = topCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->getWidth(), 100);
    EXPECT_EQ(static_cast<HtmlCellText*>(cells[0])->getText(), u"abcdefghij");
    EXPECT_EQ(cells[1]->getY(), 10);
    EXPECT_EQ(static_cast<HtmlCellText*>(cells[2])->getText(), u"uvwxy");
    EXPECT_EQ(document.getContentHeight(), 30);

    // Splits stay: at 200 the second piece starts right after the first.
    layoutAt(200);
    EXPECT_EQ(topCells()[1]->getX(), 100);

    document.setHtml(u"abcdefghijklmnopqrstuvwxy");
    layoutAt(100, false);
    EXPECT_EQ(topCells().size(), 1u);
    EXPECT_EQ(document.getContentWidth(), 250);

    renderer.charWidth = 150; // a first character wider than the line
    document.setHtml(u"ab");
    layoutAt(100);
    EXPECT_EQ(topCells().size(), 1u); // no prefix fits: the text overflows unsplit
}

TEST_F(HtmlLayoutTest, LineBreaks)
{
    document.setHtml(u"ab<br/><br/>cd");
    layoutAt(300);
    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3]->getY(), 20);           // the empty line is 10 high
    EXPECT_EQ(document.getContentHeight(), 30);

    HtmlBrCell br(nullptr);
    EXPECT_FALSE(br.splitToWidth(-15));
    EXPECT_EQ(br.getWidth(), 0);
}

TEST_F(HtmlLayoutTest, DivisionsAndLinkDrawing)
{
    document.setHtml(u"<div width=\"50%\">x</div><div width=\"40\" height=\"30\" valign=\"top\"/>");
    auto cells = topCells();
    EXPECT_EQ(cells[1]->getWidth(), 40); // sized before any layout
    EXPECT_EQ(cells[1]->getHeight(), 30);
    layoutAt(300);
    EXPECT_EQ(topCells()[0]->getWidth(), 150);

    renderer.calls.clear();
    document.setHtml(u"<a href=\"h\">ab</a><a>cd</a>");
    layoutAt(300);
    auto* pressed = static_cast<HtmlCellText*>(topCells()[0]);
    pressed->getLink()->setPressed(true);
    pressed->getLink()->setHovered(true);
    document.draw(0, 2147483647);
    int lines = 0;
    for (const auto& call : renderer.calls)
    {
        if (call.what == "line")
        {
            ++lines;
            EXPECT_EQ(call.y, 11);
            EXPECT_EQ(call.w, 20);
            EXPECT_FLOAT_EQ(call.colour.a, 0.5f);
        }
    }
    EXPECT_EQ(lines, 1); // the empty href draws none
}

TEST_F(HtmlLayoutTest, TablesSizeTheirColumns)
{
    auto table = [this]() { return dynamic_cast<HtmlTableCell*>(topCells().at(0)); };
    document.setHtml(u"<table><tr><td nowrap=\"1\">abcd</td><td nowrap=\"1\">abcdef</td></tr></table>");
    layoutAt(300);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->getWidth(), 200);
    EXPECT_EQ(table()->getColumn(0).pixelWidth, 40);
    EXPECT_EQ(table()->getColumn(1).pixelWidth, 160);

    document.setHtml(u"<table width=\"200\"><tr><td width=\"50%\"></td><td>abc</td></tr></table>");
    layoutAt(300);
    EXPECT_EQ(table()->getColumn(0).pixelWidth, 85);
    EXPECT_EQ(table()->getColumn(1).pixelWidth, 115);

    document.setHtml(u"<table width=\"200\"><tr><td width=\"50%\">a</td><td width=\"50%\">b</td></tr></table>");
    layoutAt(300);
    EXPECT_EQ(table()->getColumn(0).pixelWidth, 100);
    EXPECT_EQ(table()->getColumn(1).pixelWidth, 100);

    document.setHtml(u"<table cellspacing=\"2\"><tr><td width=\"60%\">a</td><td width=\"40%\">b</td></tr></table>");
    layoutAt(300);
    EXPECT_EQ(table()->getPreferredWidth(), 16777215 + 3 * 2);

    document.setHtml(u"<table width=\"150%\"><tr><td>a</td></tr></table>");
    layoutAt(300);
    EXPECT_EQ(table()->getWidth(), 300);

    // A td with rowspan 2 taller than both rows pushes the second row's bottom.
    renderer.images[u"tall"] = {10, 50};
    document.setHtml(u"<table><tr><td rowspan=\"2\"><img src=\"tall\"/></td><td>a</td></tr>"
                     u"<tr><td>b</td></tr></table>");
    layoutAt(300);
    EXPECT_EQ(table()->getRowCount(), 2);
    EXPECT_EQ(table()->getHeight(), 50);
    EXPECT_EQ(table()->getSlot(1, 0).state, HtmlTableCell::SLOT_COVERED);
}
} // namespace
