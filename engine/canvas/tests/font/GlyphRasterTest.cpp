#include "FontTestSupport.h"

#include "engine/canvas/font/FreeTypeBuffer.h"
#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/FreeTypeFontEffectBorder.h"
#include "engine/canvas/font/FreeTypeFontEffectEmbolden.h"
#include "engine/canvas/font/FreeTypeFontRaster.h"
#include "engine/canvas/font/FreeTypeFontSize.h"
#include "engine/canvas/font/FreeTypeLogicalFont.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"
#include "engine/canvas/font/FreeTypeStringRenderable.h"
#include "engine/canvas/font/MemoryFontTexture.h"

#include <OgreException.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <gtest/gtest.h>

#include <vector>

namespace
{
using FontTest::FontServices;
using Ogre::TOgreName;

Ogre::LogicalFontPtr makeFont(FontServices& services, Ogre::LogicalFontInfo info)
{
    services.system()->loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "DejaVuSans.ttf");
    info.fontFamilyName = TOgreName("DejaVuSans.ttf");
    return services.system()->createLogicalFont(info);
}

std::vector<Ogre::FreeTypeFontEffect*> effectsOf(const Ogre::LogicalFontPtr& font)
{
    const auto& list = static_cast<Ogre::FreeTypeLogicalFont*>(font.get())->getRender().getEffects();
    return {list.begin(), list.end()};
}

Ogre::FreeTypeFontRaster* raster(Ogre::FreeTypeFontEffect* effect)
{
    return dynamic_cast<Ogre::FreeTypeFontRaster*>(effect);
}

TEST(GlyphEffects, ChainsFollowTheDescription)
{
    FontServices services;
    Ogre::LogicalFontInfo plain(TOgreName("Plain"));
    auto effects = effectsOf(makeFont(services, plain));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(raster(effects[0])->getBlendMode(), Ogre::FBM_REPLACE);
    EXPECT_EQ(plain.getEffectExtent(), Ogre::Vector2(0, 0));

    struct BorderCase
    {
        float width;
        std::int16_t x, y;
    };
    for (const BorderCase& c : {BorderCase{2, -1, 1}, BorderCase{1, 0, 0}})
    {
        Ogre::LogicalFontInfo info(TOgreName("Border" + std::to_string(c.width)));
        info.borderSize = Ogre::Vector2(c.width, 0);
        effects = effectsOf(makeFont(services, info));
        ASSERT_EQ(effects.size(), 2u);
        auto* border = dynamic_cast<Ogre::FreeTypeFontEffectBorder*>(effects[0]);
        ASSERT_NE(border, nullptr);
        EXPECT_TRUE(border->hasStroker());
        EXPECT_EQ(static_cast<int>(border->getWidth() * 64), c.width * 64);
        auto* behind = raster(border->getNext());
        ASSERT_NE(behind, nullptr);
        EXPECT_EQ(behind->getOffsetX(), c.x);
        EXPECT_EQ(behind->getOffsetY(), c.y);
        EXPECT_FALSE(behind->isRecordAdvance());
        EXPECT_EQ(raster(effects[1])->getBlendMode(), Ogre::FBM_BLEND);
    }
    Ogre::LogicalFontInfo two(TOgreName("TwoBorder"));
    two.borderSize = Ogre::Vector2(2, 0);
    EXPECT_EQ(two.getBorderExtent(), Ogre::Vector2(5, 1));

    Ogre::LogicalFontInfo shadow(TOgreName("Shadow"));
    shadow.borderOffset = Ogre::Vector2(2, 1);
    effects = effectsOf(makeFont(services, shadow));
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(raster(effects[0])->getOffsetX(), 1);
    EXPECT_EQ(raster(effects[0])->getOffsetY(), 1);
    EXPECT_EQ(raster(effects[0])->getBlendMode(), Ogre::FBM_REPLACE);
    EXPECT_EQ(raster(effects[1])->getOffsetX(), 2);
    EXPECT_EQ(raster(effects[1])->getOffsetY(), 1);
    EXPECT_EQ(raster(effects[1])->getBlendMode(), Ogre::FBM_BLEND);
    EXPECT_EQ(raster(effects[2])->getBlendMode(), Ogre::FBM_BLEND);

    Ogre::LogicalFontInfo half(TOgreName("Half"));
    half.borderOffset = Ogre::Vector2(0.5f, 0.5f);
    effects = effectsOf(makeFont(services, half));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(raster(effects[0])->getBlendMode(), Ogre::FBM_BLEND);

    Ogre::LogicalFontInfo bold(TOgreName("Bold"));
    bold.embolden = Ogre::Vector2(1, 1);
    EXPECT_EQ(bold.getEffectExtent(), Ogre::Vector2(4, 4));
    bold.emboldenSecond = Ogre::Vector2(1, 1);
    EXPECT_EQ(bold.getEffectExtent(), Ogre::Vector2(5, 5));
}

FT_Bitmap bitmapOf(std::vector<unsigned char>& bytes, unsigned width, unsigned rows, int pitch, unsigned char mode)
{
    FT_Bitmap bitmap{};
    bitmap.width = width;
    bitmap.rows = rows;
    bitmap.pitch = pitch;
    bitmap.buffer = bytes.data();
    bitmap.pixel_mode = mode;
    return bitmap;
}

TEST(GlyphCanvas, BitmapBlitsCoverAndBlend)
{
    Ogre::FreeTypeBuffer canvas(8, 8);
    const int ox = canvas.getOriginX(), oy = canvas.getOriginY();
    std::vector<unsigned char> gray{255, 0};
    canvas.bltFromBitmap(bitmapOf(gray, 2, 1, 2, FT_PIXEL_MODE_GRAY), Ogre::FBM_REPLACE, Ogre::ColourValue::Green, 0, 1);
    EXPECT_FLOAT_EQ(canvas.getPixel(ox, oy).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.getPixel(ox, oy).g, 1.0f);
    EXPECT_FLOAT_EQ(canvas.getPixel(ox + 1, oy).a, 0.0f);
    EXPECT_EQ(canvas.getInkBox().width, 2);
    EXPECT_EQ(canvas.getInkBox().height, 1);

    // 0.75 (12 of 15) under coverage 0.5 ends at full alpha.
    canvas.clear(Ogre::ColourValue(1, 1, 1, 0.8f));
    std::vector<unsigned char> half{128};
    canvas.bltFromBitmap(bitmapOf(half, 1, 1, 1, FT_PIXEL_MODE_GRAY), Ogre::FBM_BLEND, Ogre::ColourValue::White, 0, 1);
    EXPECT_FLOAT_EQ(canvas.getPixel(ox, oy).a, 1.0f);

    canvas.clear(Ogre::ColourValue(1, 1, 1, 0));
    std::vector<unsigned char> mono{0x80, 0x01};
    canvas.bltFromBitmap(bitmapOf(mono, 16, 1, 2, FT_PIXEL_MODE_MONO), Ogre::FBM_REPLACE, Ogre::ColourValue::White, -8, 1);
    for (int c = 0; c < 16; ++c)
        EXPECT_FLOAT_EQ(canvas.getPixel(ox - 8 + c, oy).a, (c == 0 || c == 15) ? 1.0f : 0.0f) << c;
}

TEST(GlyphCanvas, AnOversizeBitmapRaisesAndChangesNothing)
{
    Ogre::FreeTypeBuffer canvas(4, 4);
    std::vector<unsigned char> wide(17, 255);
    const Ogre::Image before = canvas.getImage();
    try
    {
        canvas.bltFromBitmap(bitmapOf(wide, 17, 1, 17, FT_PIXEL_MODE_GRAY), Ogre::FBM_REPLACE,
                             Ogre::ColourValue::White, 0, 1);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ(e.getSource(), "FreeTypeLogicalFont::bltFromBitmap");
        EXPECT_NE(e.getDescription().find("17x1"), std::string::npos) << e.getDescription();
        EXPECT_NE(e.getDescription().find("16x16"), std::string::npos) << e.getDescription();
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_FLOAT_EQ(canvas.getPixel(x, y).a, 0.0f);
    EXPECT_EQ(canvas.getInkBox().width, 0);
}

TEST(GlyphCanvas, SpansOutsideTheCanvasRaiseAfterFreeTypeReturns)
{
    FontServices services;
    Ogre::PhysicalFontPtr physical =
        services.system()->loadPhysicalFont(TOgreName("DejaVuSans.ttf"), "DejaVuSans.ttf");
    auto* face = static_cast<Ogre::FreeTypePhysicalFont*>(physical.get());
    ASSERT_NE(face->getFontSize(48, 48, 96, 96, false), nullptr);
    ASSERT_EQ(FT_Load_Char(face->getFace(), 'W', FT_LOAD_NO_BITMAP), 0);
    FT_Glyph glyph = nullptr;
    ASSERT_EQ(FT_Get_Glyph(face->getFace()->glyph, &glyph), 0);
    // A canvas far too small for a 64-pixel glyph.
    Ogre::FreeTypeBuffer canvas(4, 4);
    Ogre::FreeTypeFontRaster raster;
    raster.setTarget(&canvas);
    try
    {
        raster.apply(glyph);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ(e.getSource(), "FreeTypeLogicalFont::bltFromFreeType");
        EXPECT_NE(e.getDescription().find("缓存溢出"), std::string::npos);
    }
    // The same glyph twice through a border chain leaves the glyph as it was.
    const FT_Pos advance = glyph->advance.x;
    auto* border = new Ogre::FreeTypeFontEffectBorder();
    border->setWidth(1);
    border->setCopyGlyph(true);
    Ogre::FreeTypeBuffer big(80, 80);
    auto* behind = new Ogre::FreeTypeFontRaster();
    behind->setTarget(&big);
    border->setNext(behind);
    border->apply(glyph);
    border->apply(glyph);
    EXPECT_GT(big.getInkBox().width, 0);
    EXPECT_EQ(glyph->advance.x, advance);
    EXPECT_EQ(glyph->format, FT_GLYPH_FORMAT_OUTLINE);
    delete border;
    FT_Done_Glyph(glyph);
}

TEST(LogicalFont, CharactersRenderOnceIntoPagesWithTheirMetrics)
{
    FontServices services;
    Ogre::LogicalFontInfo info(TOgreName("Body"));
    info.fontColor = Ogre::ColourValue::Green;
    Ogre::LogicalFontPtr font = makeFont(services, info);
    ASSERT_NE(font.get(), nullptr);
    Ogre::CharRenderablePtr a = font->getCharRenderable('A');
    auto* record = static_cast<Ogre::FreeTypeCharRenderable*>(a.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->character, 'A');
    EXPECT_NEAR(record->width, 11, 2);
    EXPECT_NEAR(record->height, 12, 2);
    EXPECT_NEAR(record->advanceX, 11, 1);
    EXPECT_EQ(record->advanceY, font->getLineHeight());
    EXPECT_EQ(font->getCharRenderable('A').get(), record) << "cached";
    ASSERT_EQ(services.system()->getFontBuffers().size(), 1u);
    EXPECT_EQ(record->page, services.system()->getFontBuffers().front().get());

    // The ink reached the page in the font colour.
    auto* memory = static_cast<Ogre::MemoryFontTexture*>(
        services.system()->getFontBuffers().front()->getMemoryTexture().get());
    float most = 0;
    for (int y = record->y; y < record->y + record->height; ++y)
        for (int x = record->x; x < record->x + record->width; ++x)
        {
            Ogre::ColourValue c;
            Ogre::PixelUtil::unpackColour(&c, Ogre::PF_A4R4G4B4, memory->getPixels() + (y * 512 + x) * 2);
            if (c.a > most)
            {
                most = c.a;
                EXPECT_FLOAT_EQ(c.g, 1.0f);
                EXPECT_FLOAT_EQ(c.r, 0.0f);
            }
        }
    EXPECT_FLOAT_EQ(most, 1.0f);

    Ogre::CharRenderablePtr space = font->getCharRenderable(' ');
    auto* blank = static_cast<Ogre::FreeTypeCharRenderable*>(space.get());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, 0);
    EXPECT_EQ(blank->offsetX, 0);
    EXPECT_GT(blank->advanceX, 0);
    EXPECT_EQ(font->getCharRenderable(10).get(), nullptr);
    EXPECT_EQ(Ogre::FreeTypeLogicalFont::getCurrentCode(), 10);
    EXPECT_EQ(Ogre::FreeTypeLogicalFont::getCurrentFont(), font.get());
}

Ogre::CharRenderablePtr fakeChar(std::uint16_t code, float advance, float height = 16)
{
    auto* c = new Ogre::FreeTypeCharRenderable();
    c->character = code;
    c->advanceX = advance;
    c->advanceY = height;
    return Ogre::CharRenderablePtr(c);
}

TEST(StringRenderable, LinesSplitAtLineFeedsAndAlign)
{
    FontServices services;
    Ogre::LogicalFontInfo info(TOgreName("Body"));
    Ogre::LogicalFontPtr font = makeFont(services, info);
    ASSERT_NE(font.get(), nullptr);
    const float line = font->getLineHeight();
    struct Case
    {
        std::int32_t layout;
        float shift;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 9}, Case{1, 4.5f}})
    {
        Ogre::FreeTypeStringRenderable text(font.get());
        text.append(fakeChar('a', 7));
        text.append(fakeChar('b', 8));
        text.append(fakeChar(10, 0, 0));
        text.append(fakeChar('c', 6));
        text.setLayoutType(c.layout);
        EXPECT_FLOAT_EQ(text.getCharInfo(0)->x, 0);
        EXPECT_FLOAT_EQ(text.getCharInfo(1)->x, 7);
        EXPECT_FLOAT_EQ(text.getCharInfo(2)->x, 0);
        EXPECT_FLOAT_EQ(text.getCharInfo(2)->y, line);
        EXPECT_FLOAT_EQ(text.getCharInfo(3)->x, c.shift) << c.layout;
        EXPECT_FLOAT_EQ(text.getMax()->x, 15);
        text.setLayoutType(c.layout);
        EXPECT_FLOAT_EQ(text.getCharInfo(3)->x, c.shift) << "the same type twice moves nothing";
    }
    Ogre::FreeTypeStringRenderable back(font.get());
    back.append(fakeChar('a', -5));
    back.append(fakeChar('b', 3));
    EXPECT_FLOAT_EQ(back.getCharInfo(1)->x, 0) << "a negative advance does not move the pen back";

    Ogre::StringRenderablePtr made = font->createStringRenderable(u"A\nB", 0);
    ASSERT_NE(made.get(), nullptr);
    ASSERT_EQ(made->getCount(), 3u);
    EXPECT_FLOAT_EQ(made->getCharInfo(2)->y, line);
    EXPECT_EQ(static_cast<const Ogre::FreeTypeCharRenderable*>(made->getCharInfo(1)->character.get())->character, 10);
}
} // namespace

namespace
{
TEST(LogicalFont, TallAndHugeGlyphsNeverThrow)
{
    FontServices services;
    Ogre::LogicalFontInfo info(TOgreName("Body"));
    Ogre::LogicalFontPtr font = makeFont(services, info);
    ASSERT_NE(font.get(), nullptr);
    // Stacked accents reach above the cell the font's advances size the canvas by.
    for (std::uint16_t code : {0x1EA4, 0x01FA, 0x0106})
        EXPECT_NE(font->getCharRenderable(code).get(), nullptr) << code;
    const std::size_t pages = services.system()->getFontBuffers().size();

    Ogre::LogicalFontInfo hugeInfo(TOgreName("Huge"));
    hugeInfo.fontSize = Ogre::Vector2(420, 420);
    Ogre::LogicalFontPtr huge = makeFont(services, hugeInfo);
    ASSERT_NE(huge.get(), nullptr);
    EXPECT_EQ(huge->getCharRenderable('W').get(), nullptr) << "wider than a page";
    EXPECT_EQ(services.system()->getFontBuffers().size(), pages) << "no page made for it";
    EXPECT_NE(huge->getCharRenderable('.').get(), nullptr);

    // A glyph far larger than the cell the font's metrics gave its canvas.
    auto* body = static_cast<Ogre::FreeTypeLogicalFont*>(font.get());
    auto* face = static_cast<Ogre::FreeTypePhysicalFont*>(font->getPhysicalFont().get());
    ASSERT_NE(face->getFontSize(60, 60, 96, 96, false), nullptr);
    ASSERT_EQ(FT_Load_Char(face->getFace(), 0x01FA, FT_LOAD_NO_BITMAP), 0);
    FT_Glyph glyph = nullptr;
    ASSERT_EQ(FT_Get_Glyph(face->getFace()->glyph, &glyph), 0);
    const int cell = body->getRender().getBuffer()->getOriginY();
    EXPECT_NO_THROW(body->renderGlyph(glyph));
    EXPECT_GT(body->getRender().getBuffer()->getOriginY(), cell);
    EXPECT_GT(body->getRender().getBuffer()->getInkBox().height, 60);
    FT_Done_Glyph(glyph);
    EXPECT_NE(font->getCharRenderable('Q').get(), nullptr) << "the grown canvas serves the font's own glyphs";
}
} // namespace
