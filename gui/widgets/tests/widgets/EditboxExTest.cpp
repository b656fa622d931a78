#include "GuiFixture.h"

#include "gui/widgets/EditboxEx.h"
#include "gui/widgets/EditboxTextItem.h"
#include "gui/widgets/FalagardEditboxEx.h"

#include <string>
#include <vector>

using CEGUI::EditboxEx;

namespace {
// The least look the renderer asks for: a text area and a carat.
const char* const kLook = R"(<?xml version="1.0" ?>
<Falagard version="7">
  <WidgetLook name="Test/EditboxEx">
    <NamedArea name="TextArea"><Area>
      <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim><Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
      <Dim type="Width"><UnifiedDim scale="1" type="Width" /></Dim><Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim>
    </Area></NamedArea>
    <ImagerySection name="Carat" />
    <StateImagery name="Enabled" /><StateImagery name="ReadOnly" /><StateImagery name="Disabled" />
    <StateImagery name="ActiveSelection" /><StateImagery name="InactiveSelection" />
  </WidgetLook>
</Falagard>)";

class EditboxExTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        context().setRootWindow(sheet);
        box = static_cast<EditboxEx*>(CEGUI::WindowManager::getSingleton().createWindow(EditboxEx::WidgetTypeName, "Box"));
        box->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 310), CEGUI::UDim(0, 40)));
        box->setFont("TestFont");
        box->setWindowRenderer(CEGUI::FalagardEditboxEx::TypeName);
        if (!CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable("Test/EditboxEx"))
            CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(kLook);
        box->setLookNFeel("Test/EditboxEx");
        sheet->addChild(box);
        box->activate();
        box->subscribeEvent(EditboxEx::EventCartoonInput, [this](const CEGUI::EventArgs& a) {
            const auto& args = static_cast<const CEGUI::CartoonInputEventArgs&>(a);
            codes.push_back(std::string(args.code.c_str()) + "@" + std::to_string(args.caratIndex));
            return true;
        });
        for (const CEGUI::String* name : {&CEGUI::Editbox::EventEditboxFull, &CEGUI::Window::EventTextChanged}) {
            const std::string text = name->c_str();
            box->subscribeEvent(*name, [this, text](const CEGUI::EventArgs&) {
                events.push_back(text);
                return true;
            });
        }
    }

    void type(const std::u32string& text)
    {
        for (char32_t c : text)
            context().injectChar(static_cast<CEGUI::utf32>(c));
    }
    void key(CEGUI::Key::Scan scan) { context().injectKeyDown(scan); }

    EditboxEx* box = nullptr;
    std::vector<std::string> codes;
    std::vector<std::string> events;
};

TEST_F(EditboxExTest, SlashCodesRaiseCartoonInput)
{
    type(U"/ab");
    EXPECT_EQ(std::vector<std::string>{"/ab@3"}, codes);
    EXPECT_EQ(3u, box->getItemManager().getItemCount());

    box->clearItems();
    box->setCaratIndex(0);
    codes.clear();
    type(U"//ab");
    EXPECT_EQ(std::vector<std::string>{"/ab@4"}, codes);
    EXPECT_EQ(4u, box->getCaratIndex());
}

TEST_F(EditboxExTest, FullBoxRefusesAndKeepsTheSelection)
{
    box->setMaxTextLength(3);
    type(U"abc");
    type(U"d");
    EXPECT_EQ("abc", std::string(box->getItemManager().getText().c_str()));
    EXPECT_EQ(std::vector<std::string>{"EditboxFull"}, events);

    // Lowered below the content: typing over a selection is refused and deletes nothing.
    box->setMaxTextLength(1);
    box->setSelection(0, 1);
    events.clear();
    type(U"x");
    EXPECT_EQ("abc", std::string(box->getItemManager().getText().c_str()));
    EXPECT_EQ(0u, box->getSelectionStart());
    EXPECT_EQ(1u, box->getSelectionEnd());
    EXPECT_EQ(std::vector<std::string>{"EditboxFull"}, events);

    // insertItem refuses the same way and leaves the item with the caller.
    CEGUI::EditboxTextItem item(nullptr);
    item.setText("z");
    EXPECT_FALSE(box->insertItem(0, &item));
}

TEST_F(EditboxExTest, BackspaceAndDeleteEditAndReportTheChange)
{
    type(U"abcd");
    struct Step {
        CEGUI::Key::Scan key;
        const char* text;
        std::size_t carat;
        std::size_t changes;
    };
    const Step steps[] = {
        {CEGUI::Key::Backspace, "abc", 3, 1},
        {CEGUI::Key::Delete, "abc", 3, 1},  // at the end: nothing
        {CEGUI::Key::Home, "abc", 0, 1},
        {CEGUI::Key::Backspace, "abc", 0, 1},  // at 0: nothing
        {CEGUI::Key::Delete, "bc", 0, 2},
        {CEGUI::Key::ArrowRight, "bc", 1, 2},
        {CEGUI::Key::End, "bc", 2, 2},
        {CEGUI::Key::ArrowLeft, "bc", 1, 2},
    };
    events.clear();
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(s.text, std::string(box->getItemManager().getText().c_str())) << s.key;
        EXPECT_EQ(s.carat, box->getCaratIndex()) << s.key;
        EXPECT_EQ(s.changes, events.size()) << s.key;
    }
}

TEST_F(EditboxExTest, TypingOverASelectionReplacesIt)
{
    type(U"abcd");
    box->setSelection(1, 3);
    type(U"x");
    EXPECT_EQ("axd", std::string(box->getItemManager().getText().c_str()));
    EXPECT_EQ(2u, box->getCaratIndex());
    EXPECT_EQ(0u, box->getSelectionLength());
}

TEST_F(EditboxExTest, NarrowTextIsTheTypedGbk)
{
    type(U"a\u00e9");  // é is A8 A6 in GBK
    EXPECT_EQ(std::string("a\xA8\xA6"), box->getItemManager().getNarrowText());
}

TEST_F(EditboxExTest, ClicksLeftAndRightOfAllItems)
{
    type(U"abc");
    const float width = box->getItemManager().getTotalWidth();
    ASSERT_GT(width, 0.0f);
    box->setTextOffset(0.0f);
    const CEGUI::Vector2f origin = box->getUnclippedOuterRect().get().getPosition();
    EXPECT_EQ(0u, box->getTextIndexFromPosition(CEGUI::Vector2f(origin.d_x - 5, origin.d_y)));
    EXPECT_EQ(3u, box->getTextIndexFromPosition(CEGUI::Vector2f(origin.d_x + width + 5, origin.d_y)));

    EditboxEx* bare = static_cast<EditboxEx*>(CEGUI::WindowManager::getSingleton().createWindow(EditboxEx::WidgetTypeName));
    EXPECT_THROW(bare->getTextIndexFromPosition(CEGUI::Vector2f(0, 0)), CEGUI::InvalidRequestException);
    CEGUI::WindowManager::getSingleton().destroyWindow(bare);
}

TEST_F(EditboxExTest, ItemManagerRanges)
{
    type(U"abc");
    CEGUI::CEditboxExItemManager& items = box->getItemManager();
    items.erase(2, 5);  // reaches past the end: nothing
    EXPECT_EQ(3u, items.getItemCount());
    EXPECT_EQ(0.0f, items.getWidthOfRange(2, 1));
    EXPECT_EQ(0.0f, items.getWidthOfRange(0, 4));
    char16_t buffer[3] = {};
    std::size_t total = 0;
    EXPECT_FALSE(items.writeToBuffer(buffer, 4, total));
    EXPECT_EQ(6u, total);  // the item that did not fit counts too
    EXPECT_TRUE(items.writeToBuffer(buffer, sizeof(buffer), total));
    EXPECT_EQ(u'c', buffer[2]);
}

TEST_F(EditboxExTest, OffsetKeepsTheCaratInView)
{
    using F = CEGUI::FalagardEditboxEx;
    struct Case {
        float last, toCarat, caratWidth, extent, area;
        CEGUI::HorizontalTextFormatting format;
        float offset;
    };
    const Case cases[] = {
        {-50, 20, 2, 200, 100, CEGUI::HTF_LEFT_ALIGNED, -20},    // carat left of the area
        {0, 150, 2, 200, 100, CEGUI::HTF_LEFT_ALIGNED, -52},     // carat right of the area
        {0, 99, 2, 99, 100, CEGUI::HTF_LEFT_ALIGNED, 1},         // all fits, carat at the edge
        {0, 10, 2, 40, 100, CEGUI::HTF_CENTRE_ALIGNED, 30},
        {0, 10, 2, 40, 100, CEGUI::HTF_RIGHT_ALIGNED, 60},
        {-5, 10, 2, 40, 100, CEGUI::HTF_LEFT_ALIGNED, -5},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.offset, F::computeOffset(c.last, c.toCarat, c.caratWidth, c.extent, c.area, c.format))
            << c.toCarat << " " << c.extent;
}
}  // namespace

namespace {
class LinkItem : public CEGUI::EditboxItem
{
public:
    explicit LinkItem(int kind) : EditboxItem(kind) {}
    void draw(CEGUI::GeometryBuffer&, const CEGUI::Rectf&, const CEGUI::ColourRect&) const override {}
    bool writeToBuffer(void*, std::size_t, std::size_t& needed) const override { return (needed = 0) == 0; }
    bool readFromBuffer(const void*, std::size_t, std::size_t& used) override { return (used = 0) == 0; }
    CEGUI::String getText() const override { return "link"; }
    std::string getNarrowText() const override { return "link"; }
    std::size_t getLength() const override { return 1; }
};

TEST_F(EditboxExTest, ErasingLinkItemsIsReported)
{
    int erased = 0;
    box->subscribeEvent(EditboxEx::EventLinkItemErased, [&](const CEGUI::EventArgs&) {
        ++erased;
        return true;
    });
    ASSERT_TRUE(box->insertItem(0, new LinkItem(0)));
    ASSERT_TRUE(box->insertItem(1, new LinkItem(2)));
    ASSERT_TRUE(box->insertItem(2, new LinkItem(3)));
    EXPECT_EQ(3u, box->getCaratIndex());
    box->eraseItems(0, 3);
    EXPECT_EQ(2, erased);
    EXPECT_EQ(0u, box->getItemManager().getItemCount());
}
}  // namespace
