// Markup to tags and cells: the parser, the tag frame, the attribute readers and the
// handlers of the tag set.
#include "HtmlTestSupport.h"

#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlCellText.h"
#include "engine/canvas/html/HtmlLayouter.h"
#include "engine/canvas/html/HtmlTableCell.h"
#include "engine/canvas/html/HtmlTagFactory.h"
#include "engine/canvas/html/TTagFactory.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagBr.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagImg.h"
#include "engine/canvas/html/TagInput.h"
#include "engine/canvas/html/TagMedia.h"
#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/TagText.h"
#include "engine/core/xml/XMLAttributes.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace HtmlTest;
using namespace Ogre;

class HtmlParserTest : public HtmlFixture
{
};

TEST_F(HtmlParserTest, MarkupTable)
{
    struct Row
    {
        const char16_t* markup;
        std::vector<std::u16string> texts; // text tags under the root, in order
        std::size_t cells;
    };
    const Row rows[] = {
        {u"hello", {u"hello"}, 1},
        {u" \t\r\n ", {}, 0},
        {u"  word  ", {u"  word  "}, 1},
        {u"a<x>b</x>c", {u"a", u"b", u"c"}, 3},
        {u"<text>in</text>", {u"in"}, 1},
        {u"before</font>after", {u"before"}, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.markup, row.markup + std::char_traits<char16_t>::length(row.markup)).c_str());
        ASSERT_TRUE(document.setHtml(row.markup));
        std::vector<std::u16string> texts;
        for (TagBase* tag : topTags())
        {
            ASSERT_NE(TagText::castFrom(tag), nullptr);
            texts.push_back(TagText::castFrom(tag)->text);
        }
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(topCells().size(), row.cells);
    }
}

TEST_F(HtmlParserTest, StrayEndTagIsLoggedWithItsPosition)
{
    document.setHtml(u"kept</b>lost");
    ASSERT_EQ(topTags().size(), 1u);
    EXPECT_TRUE(logged("markup stopped"));
    EXPECT_TRUE(logged("line 1"));
}

TEST_F(HtmlParserTest, EntityPiecesJoinInOrder)
{
    document.setHtml(u"a &amp; b");
    std::u16string joined;
    for (TagBase* tag : topTags())
        joined += TagText::castFrom(tag)->text;
    EXPECT_EQ(joined, u"a & b");
}

TEST_F(HtmlParserTest, OpenElementKeepsItsContent)
{
    document.setHtml(u"<div>open");
    ASSERT_EQ(topTags().size(), 1u);
    EXPECT_NE(TagDiv::castFrom(topTags()[0]), nullptr);
    EXPECT_EQ(topTags()[0]->getChildCount(), 1);
}

TEST_F(HtmlParserTest, BadBooleanStopsTheParseWithItsMessage)
{
    document.setHtml(u"first<input visible=\"yes\"/>second");
    EXPECT_TRUE(logged("XMLAttributes::getValueAsInteger - failed to convert attribute 'visible' with value 'yes' "
                       "to bool."));
    ASSERT_GE(topTags().size(), 1u);
    EXPECT_EQ(TagText::castFrom(topTags()[0])->text, u"first");
    for (TagBase* tag : topTags())
    {
        if (TagText* text = TagText::castFrom(tag))
            EXPECT_NE(text->text, u"second");
    }
}

TEST(HtmlAttributeReaders, Values)
{
    XMLAttributes attributes;
    attributes.add(u"a", u"42");
    attributes.add(u"b", u"12px");
    attributes.add(u"c", u"abc");
    EXPECT_EQ(readIntAttribute(attributes, u"a"), 42);
    EXPECT_EQ(readIntAttribute(attributes, u"b"), 12);
    EXPECT_EQ(readIntAttribute(attributes, u"c"), -1);
    EXPECT_EQ(readIntAttribute(attributes, u"absent"), -1);

    struct ColourRow
    {
        const char16_t* text;
        HtmlColour colour;
    };
    const ColourRow colours[] = {
        {u"#FF000080", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {u"00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {u"#zz0000", {0.0f, 0.0f, 0.0f, 1.0f}},
        {u"#F00", {0xF0 / 255.0f, 0x0F / 255.0f, 1.0f, 1.0f}},
        {u"", {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const ColourRow& row : colours)
    {
        XMLAttributes one;
        one.add(u"color", row.text);
        const HtmlColour colour = readColourAttribute(one, u"color", HtmlColour::zero());
        EXPECT_FLOAT_EQ(colour.r, row.colour.r);
        EXPECT_FLOAT_EQ(colour.g, row.colour.g);
        EXPECT_FLOAT_EQ(colour.b, row.colour.b);
        EXPECT_FLOAT_EQ(colour.a, row.colour.a);
    }
    EXPECT_EQ(readColourAttribute(attributes, u"color", HtmlColour::black()), HtmlColour::black());

    XMLAttributes align;
    align.add(u"align", u"Center");
    align.add(u"valign", u"middle");
    EXPECT_EQ(readAlignAttribute(align, u"align", 7), 7);
    EXPECT_EQ(readVAlignAttribute(align, u"valign", 1), 2);
}

TEST_F(HtmlParserTest, TagAttributes)
{
    renderer.images[u"Set.Icon"] = {16, 24};
    document.setHtml(u"<td width=\"50%\"/><td width=\"50\"/>"
                     u"<img src=\"other\" imageset=\"Set\" imagename=\"Icon\"/><img src=\"Set.Icon\" width=\"20\"/>");
    const auto tags = topTags();
    ASSERT_EQ(tags.size(), 4u);
    const TagTd* percent = TagTd::castFrom(tags[0]);
    const TagTd* pixels = TagTd::castFrom(tags[1]);
    ASSERT_TRUE(percent && pixels);
    EXPECT_EQ(percent->width, 50);
    EXPECT_EQ(percent->widthIsPercent, 1);
    EXPECT_EQ(pixels->width, 50);
    EXPECT_EQ(pixels->widthIsPercent, 0);
    EXPECT_EQ(TagImg::castFrom(tags[2])->src, u"Set.Icon");

    // The two td outside a table made no cells; the images did.
    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getWidth(), 16);
    EXPECT_EQ(cells[0]->getHeight(), 24);
    EXPECT_EQ(cells[1]->getWidth(), 20);
    EXPECT_EQ(cells[1]->getHeight(), 24);
}

TEST_F(HtmlParserTest, SizesFromMarkupStayWithinTheLayoutExtent)
{
    // The largest int goes through the image tag's float as 2^31, which no int holds.
    document.setHtml(u"<img width=\"2147483647\" height=\"-2147483648\"/>");
    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->getWidth(), HtmlCell::MAX_EXTENT);
    EXPECT_EQ(cells[0]->getHeight(), -HtmlCell::MAX_EXTENT);
    layoutAt(300);

    // A table as tall as an int can say: the sums drawing makes of its rows' positions and
    // heights overflowed (the sanitizer tree stops on it).
    document.setHtml(u"<table width=\"200\" cellspacing=\"2999999999999999999999999999\" border=\"1\"><tr>"
                     u"<td width=\"50%\">a</td><td colspan=\"2\" rowspan=\"2\"><font alib</td>");
    for (int width : {0, 1, 57, 300})
    {
        layoutAt(width);
        renderer.calls.clear();
        document.draw(0, 2147483647);
    }
    EXPECT_TRUE(std::any_of(renderer.calls.begin(), renderer.calls.end(),
                            [](const FakeRenderer::Call& call) { return call.text == u"a"; }));
}

TEST_F(HtmlParserTest, FontInheritance)
{
    document.setDefaultFont(u"Base", {0.5f, 0.5f, 0.5f, 1.0f});
    document.setHtml(u"<font name=\"F\" size=\"12.7\"><font color=\"#FF0000\">x</font></font><font>y</font>");
    const auto tags = topTags();
    ASSERT_EQ(tags.size(), 2u);
    const TagFont* outer = TagFont::castFrom(tags[0]);
    const TagFont* inner = TagFont::castFrom(outer->getFirstChild());
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->size, 12);
    EXPECT_EQ(inner->name, u"F");
    EXPECT_EQ(inner->size, 12);
    EXPECT_EQ(inner->colour, (HtmlColour{1.0f, 0.0f, 0.0f, 1.0f}));
    // Outside any font: the document's default font, not "DefaultFont" in white.
    const TagFont* plain = TagFont::castFrom(tags[1]);
    EXPECT_EQ(plain->name, u"Base");
    EXPECT_EQ(plain->colour, (HtmlColour{0.5f, 0.5f, 0.5f, 1.0f}));

    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(static_cast<HtmlCellText*>(cells[0])->getFont(), inner);
}

TEST_F(HtmlParserTest, FontSizesBeyondAnIntKeepTheInheritedSize)
{
    document.setHtml(u"<font size=\"12\"><font size=\"6666666666666666666666666666666666666666\">x</font>"
                     u"<font size=\"-1e39\">y</font><font size=\"nan\">z</font></font>");
    const auto tags = topTags();
    ASSERT_EQ(tags.size(), 1u);
    const TagFont* outer = TagFont::castFrom(tags[0]);
    ASSERT_NE(outer, nullptr);
    int seen = 0;
    for (const TagBase* child = outer->getFirstChild(); child; child = child->getNextSibling(), ++seen)
    {
        const TagFont* font = TagFont::castFrom(child);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->size, 12) << seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(HtmlParserTest, CenteredFontsNestTwoBlocks)
{
    document.setHtml(u"<font align=\"center\"><font align=\"center\">x</font>y</font>z");
    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 2u);
    HtmlCell* outer = cells[0];
    ASSERT_NE(outer->getFirstChild(), nullptr);
    EXPECT_NE(outer->getFirstChild()->getFirstChild(), nullptr); // inner block holds x
    EXPECT_NE(outer->getFirstChild()->getNext(), nullptr);       // y after the inner block
    EXPECT_NE(dynamic_cast<HtmlCellText*>(cells[1]), nullptr);   // z back at the root
}

TEST_F(HtmlParserTest, FilterMasks)
{
    document.setHtml(u"<filter mask=\"6\">x</filter>");
    const struct
    {
        int mask;
        bool shown;
    } rows[] = {{2, true}, {4, true}, {6, true}, {-1, true}, {1, false}, {8, false}};
    for (const auto& row : rows)
    {
        document.setFilterMask(row.mask);
        layoutAt(200);
        EXPECT_EQ(topCells()[0]->isVisible(), row.shown) << row.mask;
        EXPECT_EQ(topCells()[0]->getFirstChild()->isVisible(), row.shown) << row.mask;
    }
}

TEST_F(HtmlParserTest, UnhandledClassAndUnsupportedElementsShowErrorTexts)
{
    delete system.getLayouter()->unregisterHandler(TagMedia::getStaticClassInfo());
    document.setHtml(u"<media src=\"a\"/><input type=\"button\"/><effect>in</effect>after");
    const auto cells = topCells();
    ASSERT_EQ(cells.size(), 5u);
    auto text = [](HtmlCell* cell) { return static_cast<HtmlCellText*>(cell)->getText(); };
    EXPECT_EQ(text(cells[0]), u"Can't find tag handler for tag :TagMedia");
    EXPECT_EQ(text(cells[1]), u"Not Implement input tag type:button");
    EXPECT_EQ(text(cells[2]), u"Not Implement effect tag");
    EXPECT_EQ(text(cells[3]), u"in"); // the effect's content joins the enclosing cell
    EXPECT_EQ(text(cells[4]), u"after");
    EXPECT_EQ(static_cast<HtmlCellText*>(cells[1])->getFont()->colour, (HtmlColour{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(HtmlTagFrame, FactoryAndHandlerRegistration)
{
    HtmlTagFactory factory;
    auto* first = new TTagFactory<TagBr>();
    auto* second = new TTagFactory<TagDiv>();
    EXPECT_EQ(factory.registerFactory(u"x", first), nullptr);
    EXPECT_EQ(factory.registerFactory(u"x", second), first);
    delete first;
    TagBase* made = factory.createTag(u"x");
    EXPECT_NE(TagDiv::castFrom(made), nullptr);
    delete made;
    EXPECT_EQ(factory.createTag(u"X"), nullptr);

    HtmlLayouter layouter;
    TagHandler one;
    TagHandler two;
    layouter.registerHandler(TagBr::getStaticClassInfo(), &one);
    layouter.registerHandler(TagBr::getStaticClassInfo(), &two);
    EXPECT_EQ(layouter.getHandler(TagBr::getStaticClassInfo()), &one);
    EXPECT_NE(layouter.getHandler(TagDiv::getStaticClassInfo()), &one);
}

TEST(HtmlTagFrame, SetParentKeepsBothListsIntact)
{
    TagDiv a;
    TagDiv b;
    auto* x = new TagBr();
    auto* y = new TagBr();
    auto* z = new TagBr();
    x->setParent(&a);
    y->setParent(&a);
    z->setParent(&a);
    auto* w = new TagBr();
    w->setParent(&b);
    y->setParent(&b);
    EXPECT_EQ(a.getFirstChild(), x);
    EXPECT_EQ(x->getNextSibling(), z);
    EXPECT_EQ(z->getPrevSibling(), x);
    EXPECT_EQ(a.getLastChild(), z);
    EXPECT_EQ(b.getLastChild(), y);
    EXPECT_EQ(y->getPrevSibling(), w);
    EXPECT_EQ(y->getNextSibling(), nullptr);
    EXPECT_EQ(w->getNextInTree(), y);

    TagDiv c;
    auto* only = new TagBr();
    only->setParent(&c);
    only->setParent(nullptr);
    EXPECT_EQ(c.getFirstChild(), nullptr);
    EXPECT_EQ(c.getLastChild(), nullptr);
    delete only;
}

TEST_F(HtmlParserTest, LinksCarryTheirDataAndPositions)
{
    renderer.images[u"pic"] = {8, 8};
    document.setHtml(u"<a href=\"h\" value=\"v\" id=\"7\" onclick=\"x\">go<img src=\"pic\"/></a>plain");
    layoutAt(300);
    std::u16string href, value;
    int id = 0;
    ASSERT_TRUE(document.getLinkInfoAt(1, 1, href, value, id));
    EXPECT_EQ(href, u"h");
    EXPECT_EQ(value, u"v");
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(document.getLinkInfoAt(21, 3, href, value, id)); // on the image
    EXPECT_FALSE(document.getLinkInfoAt(35, 1, href, value, id));
    int x = 0, y = 0;
    document.getLinkPosition(u"h", x, y);
    EXPECT_EQ(x, 0);
    document.getLinkPosition(u"none", x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(HtmlParserTest, RebuildGivesTheSameCells)
{
    document.setHtml(u"<font color=\"#00FF00\">abc<br/>def</font><div width=\"40\">g</div>");
    const std::size_t before = topCells().size();
    layoutAt(20); // splits the texts
    document.rebuildCells();
    EXPECT_EQ(topCells().size(), before);
    EXPECT_EQ(static_cast<HtmlCellText*>(topCells()[0])->getText(), u"abc");
}

// Markup from other players: deep nesting, huge spans, table parts outside tables and
// names that climb out of their folder.
TEST_F(HtmlParserTest, HostileMarkupIsBounded)
{
    std::u16string deep;
    for (int i = 0; i < 10000; ++i)
        deep += u"<font>";
    deep += u"x";
    for (int i = 0; i < 10000; ++i)
        deep += u"</font>";
    ASSERT_TRUE(document.setHtml(deep));
    EXPECT_TRUE(logged("nested deeper than 64"));
    int depth = 0;
    for (TagBase* tag = document.getRootTag(); tag->getFirstChild(); tag = tag->getFirstChild())
        ++depth;
    EXPECT_LE(depth, 65);
    layoutAt(100);
    document.draw(0, 2147483647);
    EXPECT_FALSE(renderer.calls.empty());

    document.setHtml(u"<table><tr><td colspan=\"99999999\" rowspan=\"99999999\">a</td><td>b</td></tr></table>");
    EXPECT_TRUE(logged("too large"));
    layoutAt(300);
    auto* table = dynamic_cast<HtmlTableCell*>(topCells().at(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getColumnCount(), 2);
    EXPECT_EQ(table->getRowCount(), 1);

    std::u16string wide = u"<table><tr>";
    for (int i = 0; i < 300; ++i)
        wide += u"<td colspan=\"1000\">x</td>";
    document.setHtml(wide + u"</tr></table>");
    table = dynamic_cast<HtmlTableCell*>(topCells().at(0));
    EXPECT_LE(static_cast<long long>(table->getColumnCount()) * table->getRowCount(), 2 * HtmlTableCell::MAX_SLOTS);
    layoutAt(300);

    document.setHtml(u"<tr><td>loose</td></tr>");
    ASSERT_EQ(topCells().size(), 1u);
    EXPECT_EQ(static_cast<HtmlCellText*>(topCells()[0])->getText(), u"loose");
    EXPECT_TRUE(logged("td outside a table"));

    document.setHtml(u"<div width=\"2147483647\" height=\"2147483647\">a</div><div width=\"2147483647\">b</div>"
                     u"<table width=\"-2147483647\"><tr><td width=\"2147483647\">c</td></tr></table>");
    layoutAt(2147483647);
    EXPECT_GE(document.getContentWidth(), 0);
    EXPECT_GE(document.getContentHeight(), 0);

    renderer.imageLookups.clear();
    document.setHtml(u"<img src=\"../../x\"/><img src=\"/etc/x\"/><img src=\"C:x\"/><img src=\"\\x\"/>"
                     u"<img imageset=\"..\" imagename=\"x\"/><div background=\"../b\"/><font name=\"../f\">t</font>");
    EXPECT_TRUE(renderer.imageLookups.empty());
    EXPECT_TRUE(logged("refused the resource name '../../x'"));
    EXPECT_TRUE(logged("refused the image name '...x'"));
    const auto tags = topTags();
    EXPECT_EQ(TagFont::castFrom(tags.back())->name, u"Base");
}
} // namespace

namespace
{
TEST(HtmlTagFrame, TagClassesHangUnderTagBaseNewestFirst)
{
    std::vector<std::string> names;
    for (const Ogre::ClassInfo* record = Ogre::TagBase::getStaticClassInfo()->getFirstChild(); record;
         record = record->getNextSibling())
        names.push_back(record->getName().toString());
    const std::vector<std::string> expected = {"TagInput",   "TagBr",   "TagFilter", "TagTd",    "TagTr",
                                               "TagTable",   "TagImg",  "TagA",      "TagText",  "TagCartoon",
                                               "TagMedia",   "TagEffect", "TagFont", "TagDiv"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Ogre::TagBase::getStaticClassInfo()->getParent(), Ogre::OgreObject::getStaticClassInfo());
}
} // namespace
