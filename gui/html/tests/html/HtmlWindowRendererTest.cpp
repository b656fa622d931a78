#include "HtmlGuiFixture.h"
#include "RecordingBuffer.h"

#include "gui/html/HtmlInputCell.h"
#include "gui/html/HtmlWindowRenderer.h"

#include "engine/canvas/html/TagInput.h"

using namespace CEGUI;
using HtmlGuiTest::RecordingBuffer;

namespace {
class HtmlWindowRendererTest : public HtmlGuiTest::HtmlTest
{
protected:
    void SetUp() override
    {
        HtmlGuiTest::HtmlTest::SetUp();
        bridge = std::make_unique<HtmlWindowRenderer>(sheet);
        bridge->setGeometryBuffer(&buffer);
        bridge->setColours(ColourRect(Colour(1.0f, 1.0f, 1.0f, 0.5f)));  // a window at alpha 0.5
    }
    RecordingBuffer buffer;
    std::unique_ptr<HtmlWindowRenderer> bridge;
};

TEST_F(HtmlWindowRendererTest, TextScalesWithSizeButMeasuresUnscaled)
{
    bridge->drawText(u"ABC", 0, 0, 0, 0, u"Zenhei-12", Ogre::HtmlColour::white(), 3);
    const Rectf normal = buffer.bounds();
    buffer.reset();
    bridge->drawText(u"ABC", 0, 0, 0, 0, u"Zenhei-12", Ogre::HtmlColour::white(), 6);
    const Rectf doubled = buffer.bounds();
    ASSERT_GT(normal.getWidth(), 0.0f);
    EXPECT_NEAR(doubled.getWidth(), 2.0f * normal.getWidth(), 2.0f);
    EXPECT_NEAR(doubled.getHeight(), 2.0f * normal.getHeight(), 2.0f);

    int w = 0, h = 0;
    bridge->measureText(u"Zenhei-12", u"ABC", w, h);
    EXPECT_EQ(w, static_cast<int>(std::ceil(FontManager::getSingleton().get("Zenhei-12").getTextExtent("ABC"))));
    EXPECT_EQ(h, bridge->getFontHeight(u"Zenhei-12"));
}

TEST_F(HtmlWindowRendererTest, UnknownFontFallsBackToWindowThenDefaultFont)
{
    int known = 0, unknown = 0, h = 0;
    bridge->measureText(u"Zenhei-12", u"abc", known, h);
    bridge->measureText(u"NoSuchFont", u"abc", unknown, h);
    EXPECT_EQ(unknown, known);
    sheet->setFont("Zenhei-24");
    bridge->measureText(u"NoSuchFont", u"abc", unknown, h);
    EXPECT_GT(unknown, known);
    sheet->setFont(static_cast<const Font*>(nullptr));
}

TEST_F(HtmlWindowRendererTest, WindowAlphaFadesTextAndLinesNotImagesOrFills)
{
    const Ogre::HtmlColour red{1.0f, 0.0f, 0.0f, 1.0f};
    struct Case
    {
        const char* what;
        std::function<void()> draw;
        float alpha;
    } cases[] = {
        {"text", [&] { bridge->drawText(u"A", 0, 0, 0, 0, u"Zenhei-12", red, 3); }, 0.5f},
        {"line", [&] { bridge->drawLine(0, 0, 10, 0, red); }, 0.5f},
        {"fill", [&] { bridge->fillRect(0, 0, 10, 10, red); }, 1.0f},
    };
    for (const Case& c : cases) {
        buffer.reset();
        c.draw();
        ASSERT_FALSE(buffer.entries.empty()) << c.what;
        for (const auto& e : buffer.entries) {
            EXPECT_FLOAT_EQ(e.vertex.colour_val.getAlpha(), c.alpha) << c.what;
            EXPECT_FLOAT_EQ(e.vertex.colour_val.getRed(), 1.0f) << c.what;
            EXPECT_FLOAT_EQ(e.vertex.colour_val.getGreen(), 0.0f) << c.what;
        }
    }
    // An image keeps opaque white corners.
    Texture& texture = System::getSingleton().getRenderer()->createTexture("HtmlTestPicture", Sizef(16, 16));
    auto& image = static_cast<BasicImage&>(ImageManager::getSingleton().create("BasicImage", "HtmlTest/Picture"));
    image.setTexture(&texture);
    image.setArea(Rectf(0, 0, 16, 8));
    buffer.reset();
    bridge->drawImage(u"HtmlTest.Picture", 0, 0, 16, 8, 0, 0, 1, 1);
    ASSERT_FALSE(buffer.entries.empty());
    for (const auto& e : buffer.entries)
        EXPECT_FLOAT_EQ(e.vertex.colour_val.getAlpha(), 1.0f);
    int w = -1, h = -1;
    bridge->getImageSize(u"HtmlTest.Picture", w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    ImageManager::getSingleton().destroy("HtmlTest/Picture");
    System::getSingleton().getRenderer()->destroyTexture(texture);
}

TEST_F(HtmlWindowRendererTest, FillRectIsTwoTrianglesOverRoundedEdges)
{
    bridge->setOffset(Vector2f(0.5f, 0.25f));
    bridge->fillRect(10, 20, 30, 40, Ogre::HtmlColour::white());
    ASSERT_EQ(buffer.entries.size(), 6u);
    // top-left, bottom-left, bottom-right, top-right, top-left, bottom-right
    const float expected[6][2] = {{11, 20}, {11, 60}, {41, 60}, {41, 20}, {11, 20}, {41, 60}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(buffer.entries[i].vertex.position.d_x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(buffer.entries[i].vertex.position.d_y, expected[i][1]) << i;
        EXPECT_NE(buffer.entries[i].texture, nullptr);
    }
    buffer.reset();
    bridge->fillRect(0, 0, 0, 5, Ogre::HtmlColour::white());
    EXPECT_TRUE(buffer.entries.empty());
}

TEST_F(HtmlWindowRendererTest, LinesCoverOnePixelFromStartUpToTheEnd)
{
    struct Case
    {
        int x1, y1, x2, y2;
        Rectf box;
    } cases[] = {
        {5, 7, 15, 7, Rectf(5, 7, 15, 8)},   // horizontal
        {5, 7, 5, 17, Rectf(5, 7, 6, 17)},   // vertical
        {15, 7, 5, 7, Rectf(6, 7, 16, 8)},   // right to left
    };
    for (const Case& c : cases) {
        buffer.reset();
        bridge->drawLine(c.x1, c.y1, c.x2, c.y2, Ogre::HtmlColour::white());
        ASSERT_EQ(buffer.entries.size(), 6u);
        const Rectf box = buffer.bounds();
        EXPECT_FLOAT_EQ(box.left(), c.box.left());
        EXPECT_FLOAT_EQ(box.top(), c.box.top());
        EXPECT_FLOAT_EQ(box.right(), c.box.right());
        EXPECT_FLOAT_EQ(box.bottom(), c.box.bottom());
    }
}

TEST_F(HtmlWindowRendererTest, ImageSizeIsZeroWhenNothingMatchesAndEngineNamesAreResourceNames)
{
    int w = 7, h = 9;
    bridge->getImageSize(u"NoSet.NoImage", w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    for (const char16_t* name : {u"../secret.png", u"/etc/passwd", u"\\share\\x.png", u"C:x.png"}) {
        HtmlGuiTest::guiLog().lines.clear();
        w = h = 3;
        bridge->getImageSize(name, w, h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(HtmlGuiTest::guiLog().count("refused a name that is no resource name", Errors), 1);
    }
}

TEST_F(HtmlWindowRendererTest, InputTypeIsLowerCasedAndGetsDefaultSizes)
{
    struct Case
    {
        std::u16string type, value;
        int width, height;
        std::u16string typeAfter, valueAfter;
    } cases[] = {
        {u"button", u"", 56, 20, u"button", u"button"},
        {u"Submit", u"OK", 24, 20, u"submit", u"OK"},
        {u"Text", u"", 20 * 8 + 8, 20, u"text", u""},
        {u"checkbox", u"", 18, 20, u"checkbox", u""},
    };
    for (const Case& c : cases) {
        Ogre::TagInput tag;
        tag.type = c.type;
        tag.value = c.value;
        std::unique_ptr<Ogre::HtmlCell> cell(bridge->createCell(&tag));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(tag.type, c.typeAfter);
        EXPECT_EQ(tag.value, c.valueAfter);
        EXPECT_EQ(cell->getWidth(), c.width);
        EXPECT_EQ(cell->getHeight(), c.height);
        EXPECT_EQ(static_cast<HtmlInputCell*>(cell.get())->getParentWindow(), sheet);
    }
    // An unmapped type makes no cell (the manager's exception is logged), so the
    // document shows its notice in place of the input.
    Ogre::TagInput unmapped;
    unmapped.type = u"radio";
    EXPECT_EQ(bridge->createCell(&unmapped), nullptr);
    EXPECT_EQ(HtmlGuiTest::guiLog().count(u8"无法找到：radio", Errors), 1);
}
}  // namespace

TEST_F(HtmlWindowRendererTest, FillsUseTheWhiteTextureTheRendererHoldsNow)
{
    Renderer& renderer = *System::getSingleton().getRenderer();
    bridge->fillRect(0, 0, 4, 4, Ogre::HtmlColour::white());
    ASSERT_FALSE(buffer.entries.empty());
    Texture* first = buffer.entries.back().texture;
    ASSERT_NE(first, nullptr);
    const String name = first->getName();
    EXPECT_EQ(first, &renderer.getTexture(name));

    // The renderer's textures go, as when the GUI stops and starts again: the next fill
    // must not draw with the texture that went.
    renderer.destroyTexture(name);
    buffer.reset();
    bridge->fillRect(0, 0, 4, 4, Ogre::HtmlColour::white());
    ASSERT_FALSE(buffer.entries.empty());
    ASSERT_TRUE(renderer.isTextureDefined(name));
    EXPECT_EQ(buffer.entries.back().texture, &renderer.getTexture(name));
}
