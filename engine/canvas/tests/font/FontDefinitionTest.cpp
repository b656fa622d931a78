#include "FontTestSupport.h"
#include "KorvTestPath.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/ImageFont.h"
#include "engine/canvas/font/TrueTypeFont.h"

#include <OgreException.h>

#include <gtest/gtest.h>

namespace
{
using FontTest::FontServices;
using FontTest::textStream;
using Ogre::TOgreName;

struct Fonts : FontServices
{
    Fonts() { Ogre::CanvasTextSteps::createFontManager(); }
    Ogre::FontManager& manager() { return *Ogre::FontManager::getSingletonPtr(); }
    void parse(const std::string& text, const std::string& name = "test.fontdef")
    {
        Ogre::DataStreamPtr stream = textStream(name, text);
        manager().parseScript(stream, "");
    }
    template <class T> T* font(const char* name)
    {
        Ogre::Font::FontPtr found = manager().getFont(TOgreName(name));
        return found ? dynamic_cast<T*>(found.get()) : nullptr;
    }
    bool logged(const std::string& text)
    {
        return !ogre.linesWith(text).empty();
    }
};

TEST(FontDefinition, ImageFontGlyphLines)
{
    Fonts fonts;
    fonts.parse("Font4\n{\n\ttype image\n\ttexture font4.png\n\tglyph A 0 0 10 12\n\tglyph B 0 0 10 12 8\n"
                "\tglyph C 0 0 10 12 8 9\n\tglyph \xE4\xB8\xAD 20 0 16 16\n\tglyph A 0 0 10\n}\n");
    auto* font = fonts.font<Ogre::ImageFont>("font4");
    ASSERT_NE(font, nullptr) << "names compare without regard to case";
    EXPECT_EQ(font->getTextureName(), TOgreName("font4.png"));
    Ogre::Font::GlyphRecord a;
    ASSERT_TRUE(font->getGlyph('A', a));
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(a.right, 10);
    EXPECT_EQ(a.bottom, 12);
    EXPECT_EQ(a.advance, 10);
    EXPECT_EQ(a.height, 12);
    Ogre::Font::GlyphRecord b, c;
    ASSERT_TRUE(font->getGlyph('B', b));
    EXPECT_EQ(b.advance, 8);
    EXPECT_EQ(b.height, 12);
    ASSERT_TRUE(font->getGlyph('C', c));
    EXPECT_EQ(c.advance, 8);
    EXPECT_EQ(c.height, 9);
    EXPECT_TRUE(font->getGlyphs().count(0x4E2D));
    EXPECT_EQ(font->getFirstChar(), 'A');
    EXPECT_EQ(font->getLastChar(), 0x4E2D);
    EXPECT_EQ(font->getLineHeight(), 16);
    EXPECT_TRUE(fonts.logged("Bad attribute line: glyph A 0 0 10 in font Font4"));
    EXPECT_EQ(font->getGlyphs().at('A').right, 10) << "the bad line changed nothing";
}

TEST(FontDefinition, TrueTypeAttributesLandInTheDescription)
{
    Fonts fonts;
    fonts.parse("Body\n{\n type truetype\n source DejaVuSans.ttf\n size 14\n borderSize 1 0\n"
                " fontColor 1 0 0 1\n shine 3\n}\n",
                "body.fontdef");
    auto* font = fonts.font<Ogre::TrueTypeFont>("Body");
    ASSERT_NE(font, nullptr);
    const Ogre::LogicalFontInfo& info = font->getFontInfo();
    EXPECT_EQ(info.fontFamilyName, TOgreName("DejaVuSans.ttf"));
    EXPECT_EQ(info.fontSize, Ogre::Vector2(0, 14));
    EXPECT_EQ(info.borderSize, Ogre::Vector2(1, 0));
    EXPECT_EQ(info.fontColor, Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_TRUE(fonts.logged("解析字体body.fontdef时不认识此属性shine 3"));
    EXPECT_EQ(font->getLineHeight(), 0) << "not loaded: no metrics";

    fonts.parse("Pictures\n{\n type image\n shine 3\n}\n");
    EXPECT_EQ(fonts.ogre.linesStarting("解析字体").size(), 1u) << "an image font ignores it silently";
}

TEST(FontDefinition, AnUnknownKindIsRefused)
{
    Fonts fonts;
    try
    {
        fonts.parse("Odd\n{\n type foo\n}\n");
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "type参数错误，正在创建字体: Odd");
        EXPECT_EQ(e.getSource(), "FontManager::createImpl");
    }
}

TEST(FontDefinition, ABraceBeforeTheTypeLeavesTheNamePending)
{
    Fonts fonts;
    fonts.parse("First\n{\n}\nSecond\n{\n type image\n}\n");
    EXPECT_NE(fonts.font<Ogre::ImageFont>("First"), nullptr);
    EXPECT_EQ(fonts.font<Ogre::ImageFont>("Second"), nullptr);
}

struct Collect : Ogre::Font::GlyphCallback
{
    std::vector<Ogre::Font::GlyphRecord> glyphs;
    void onGlyph(const Ogre::Font::GlyphRecord& glyph) override { glyphs.push_back(glyph); }
};

TEST(FontDefinition, AsciiChainsAndForEachGlyph)
{
    Fonts fonts;
    fonts.parse("Letters\n{\n type image\n glyph A 0 0 10 12\n glyph C 20 0 6 12\n}\n"
                "Middle\n{\n type image\n asciiFontName Letters\n glyph A 0 0 99 12\n}\n"
                "Top\n{\n type image\n asciiFontName Middle\n glyph \xE4\xB8\xAD 0 0 16 16\n}\n"
                "Loop1\n{\n type image\n asciiFontName Loop2\n}\n"
                "Loop2\n{\n type image\n asciiFontName Loop1\n}\n");
    Ogre::Font::FontPtr top = fonts.manager().getFont(TOgreName("Top"));
    top->load();
    Ogre::Font::GlyphRecord record;
    ASSERT_TRUE(top->findGlyph('A', record));
    EXPECT_EQ(record.right, 10) << "the last font of the chain";
    EXPECT_TRUE(top->findGlyph(0x4E2D, record));

    Collect collect;
    fonts.font<Ogre::Font>("Letters")->forEachGlyph(u"ABC", collect);
    ASSERT_EQ(collect.glyphs.size(), 2u);
    EXPECT_EQ(collect.glyphs[0].x, 0);
    EXPECT_EQ(collect.glyphs[1].x, 10);
    EXPECT_EQ(collect.glyphs[1].left, 20);

    Ogre::Font::FontPtr loop = fonts.manager().getFont(TOgreName("Loop1"));
    loop->load();
    EXPECT_TRUE(loop->isLoaded());
    EXPECT_FALSE(fonts.ogre.linesStarting("字体Loop").empty()) << "the cycle is cut with a log line";
    EXPECT_FALSE(loop->findGlyph('A', record));
}

TEST(FontDefinition, TrueTypeFontsLoadThroughTheFontSystem)
{
    Fonts fonts;
    fonts.parse("DefaultFont\n{\n type truetype\n source DejaVuSans.ttf\n size 12\n}\n");
    Ogre::Font::FontPtr font = fonts.manager().getFont(TOgreName("DefaultFont"));
    ASSERT_NE(font, nullptr);
    font->load();
    EXPECT_GT(font->getLineHeight(), 10);
    EXPECT_GT(font->getBoxTop(), 0);
    Ogre::Font::GlyphRecord record;
    ASSERT_TRUE(font->findGlyph('A', record));
    EXPECT_GT(record.right - record.left, 5);
    EXPECT_GT(record.advance, 5);
    EXPECT_NE(record.texture.get(), nullptr) << "the page's texture from the current factory";
    // The GUI's factory going away unloads the fonts; they stay registered.
    fonts.system()->setCurrentFontTextureFactory(TOgreName());
    EXPECT_FALSE(font->isLoaded());
    EXPECT_EQ(fonts.manager().getFont(TOgreName("DefaultFont")), font);
    EXPECT_EQ(font->getLineHeight(), 0);
    EXPECT_TRUE(fonts.system()->getLogicalFonts().empty());
    EXPECT_TRUE(fonts.system()->getPhysicalFonts().empty());
}

TEST(FontDefinition, TheBundledDefinitionsParse)
{
    Fonts fonts;
    for (const char* file : {"fonts.fontdef"})
    {
        const std::string text = FontTest::readFile(std::string(KORV_DATA_DIR) + "/media/fonts/" + file);
        ASSERT_FALSE(text.empty()) << file;
        fonts.parse(text, file);
    }
    for (const char* name : {"DefaultFont", "Font4", "Text3D"})
    {
        Ogre::Font::FontPtr font = fonts.manager().getFont(TOgreName(name));
        ASSERT_NE(font, nullptr) << name;
        font->load();
        Ogre::Font::GlyphRecord record;
        EXPECT_TRUE(font->findGlyph('A', record)) << name;
    }
    Ogre::Font::FontPtr cjk = fonts.manager().getFont(TOgreName("CJK12"));
    ASSERT_NE(cjk, nullptr);
    cjk->load();
    Ogre::Font::GlyphRecord record;
    EXPECT_TRUE(cjk->findGlyph(0x6D4B, record));
}
} // namespace
