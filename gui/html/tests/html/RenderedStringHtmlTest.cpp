#include "HtmlGuiFixture.h"

#include "gui/html/HtmlRenderedStringParser.h"
#include "gui/html/HtmlWindowRenderer.h"
#include "gui/html/RenderedStringHtmlComponent.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagFont.h"

using namespace CEGUI;

namespace {
class RenderedStringHtmlTest : public HtmlGuiTest::HtmlTest
{
protected:
    int lineHeight() { return static_cast<int>(std::ceil(font().getFontHeight())); }
    static const Font& font() { return FontManager::getSingleton().get("Zenhei-12"); }
    HtmlRenderedStringParser parser;
};

TEST_F(RenderedStringHtmlTest, WithoutAWindowTextIsLaidOutAt50000)
{
    RenderedStringHtmlComponent component;
    String paragraph;
    for (int i = 0; i < 200; ++i)
        paragraph += "word ";
    component.setHtmlText(paragraph, &font(), nullptr, nullptr);
    EXPECT_EQ(component.getDocument()->getWidth(), 50000);
    EXPECT_EQ(component.getDocument()->getContentHeight(), lineHeight());
    EXPECT_FALSE(component.canSplit());
    EXPECT_EQ(component.getSpaceCount(), 0u);
    EXPECT_THROW(component.split(nullptr, 10, true), InvalidRequestException);
}

TEST_F(RenderedStringHtmlTest, PixelWidthIsTheWidestLine)
{
    RenderedStringHtmlComponent component;
    component.setHtmlText("short<br/>a much longer line<br/>mid line", &font(), nullptr, nullptr);
    const Sizef size = component.getPixelSize(nullptr);
    EXPECT_FLOAT_EQ(size.d_width, std::ceil(font().getTextExtent("a much longer line")));
    EXPECT_LT(size.d_width, 50000.0f);
    EXPECT_FLOAT_EQ(size.d_height, static_cast<float>(component.getDocument()->getContentHeight()));
}

TEST_F(RenderedStringHtmlTest, AWindowWithTheHtmlParserRelaysOutOnResize)
{
    Window* label = create<Window>("DefaultWindow", "Label", 400, 100);
    label->setCustomRenderedStringParser(&parser);
    label->setTextParsingEnabled(true);
    label->setFont("Zenhei-12");
    label->setText("word word word word word word");
    const RenderedString& rendered = label->getRenderedString();
    ASSERT_EQ(rendered.getComponentCount(), 1u);
    const float wide = rendered.getPixelSize(label, 0).d_height;
    EXPECT_EQ(wide, static_cast<float>(lineHeight()));
    label->setWidth(UDim(0, 90));
    EXPECT_GT(label->getRenderedString().getPixelSize(label, 0).d_height, wide);
}

TEST_F(RenderedStringHtmlTest, EachCloneKeepsItsOwnResizeSubscription)
{
    Window* label = create<Window>("DefaultWindow", "Cloned", 400, 100);
    auto* original = new RenderedStringHtmlComponent();
    original->setHtmlText("word word word word word word word word", &font(), nullptr, label);
    std::unique_ptr<RenderedStringComponent> copy(original->clone());
    auto* clone = static_cast<RenderedStringHtmlComponent*>(copy.get());
    EXPECT_EQ(clone->getDocument(), original->getDocument());
    delete original;
    label->setWidth(UDim(0, 120));
    EXPECT_EQ(clone->getDocument()->getWidth(), 120);
}

TEST_F(RenderedStringHtmlTest, TextFontFallsBackToTheWindowsThenTheDefault)
{
    Window* label = create<Window>("DefaultWindow", "Fonts", 400, 100);
    label->setFont("Zenhei-24");
    struct Case
    {
        const Window* window;
        std::u16string font;
    } cases[] = {{label, u"Zenhei-24"}, {nullptr, u"Zenhei-12"}};
    for (const Case& c : cases) {
        RenderedStringHtmlComponent component;
        component.setHtmlText("text", nullptr, nullptr, c.window);
        ASSERT_NE(component.getDocument()->getDefaultFont(), nullptr);
        EXPECT_EQ(component.getDocument()->getDefaultFont()->name, c.font);
        EXPECT_GT(component.getPixelSize(c.window).d_width, 0.0f);
    }
}
}  // namespace
