#include "FontTestSupport.h"

#include "engine/canvas/font/FreeTypeFontSize.h"
#include "engine/canvas/font/FreeTypePhysicalFont.h"

#include <gtest/gtest.h>

namespace
{
using FontTest::FontServices;
using FontTest::readFile;
using Ogre::TOgreName;

const char* const METRIC_FILE = "config/font_DejaVuSans.ttf.cfg";

// A physical font of its own (not the system's registry), so that each size is new.
struct Face
{
    explicit Face(FontServices& services)
        : font(new Ogre::FreeTypePhysicalFont(TOgreName("DejaVuSans.ttf"), services.system()))
    {
        font->load(services.resources.openResource("DejaVuSans.ttf"));
    }
    ~Face() { delete font; }
    Ogre::FreeTypePhysicalFont* font;
};

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(MetricFile, AFirstRunMeasuresAndWritesTheSectionTheNextReadsIt)
{
    FontServices services;
    {
        Face face(services);
        Ogre::FreeTypeFontSize* size = face.font->getFontSize(12, 12, 96, 96, false);
        ASSERT_NE(size, nullptr);
        EXPECT_FALSE(size->wasReadFromFile());
        EXPECT_EQ(face.font->getFontSize(12, 12, 96, 96, false), size);
        // 12 points at 96 dpi: 16 pixels per em; DejaVu's ascender and line gap give
        // 15, its tallest glyph about 20 above the baseline.
        EXPECT_NEAR(size->getLineHeight(), 15, 1);
        EXPECT_NEAR(size->getBoxTop(), 20, 1);
        EXPECT_LT(size->getBoxBottom(), 0);
        EXPECT_EQ(size->getFirstChar(), 0x20);
        EXPECT_GT(size->getLastChar(), 0x2000);
    }
    const std::string text = readFile(METRIC_FILE);
    ASSERT_EQ(text.compare(0, 15, "[12,12_96,96]\r\n"), 0) << text;
    std::size_t at = 0;
    for (const char* key : Ogre::FreeTypeFontSize::METRIC_KEYS)
    {
        const std::size_t found = text.find(std::string("\r\n") + key + "=", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found + 1;
    }
    EXPECT_EQ(count(text, "\n"), count(text, "\r\n"));

    Face again(services);
    Ogre::FreeTypeFontSize* read = again.font->getFontSize(12, 12, 96, 96, false);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->wasReadFromFile());
    EXPECT_EQ(readFile(METRIC_FILE), text) << "nothing appended";
}

TEST(MetricFile, IncompleteSectionsAndOtherFilesOfTheNameAreMeasuredAgain)
{
    struct Case
    {
        const char* what;
        std::string file;
        bool read;
    };
    const std::string complete = "FontHeight=19\r\nFontBoxLeft=-2\r\nFontBoxTop=17\r\nFontBoxRight=28\r\n"
                                 "FontBoxBottom=-4\r\nFontSizeX=28\r\nFontSizeY=19\r\nFirstChar=32\r\n";
    const Case cases[] = {
        {"no LastChar", "[12,12_96,96]\r\n" + complete, false},
        {"a value that is not a number", "[12,12_96,96]\r\n" + complete + "LastChar=abc\r\n", false},
        {"another file of the same name", "[12,12_96,96]\r\n" + complete + "LastChar=65533\r\nFileSize=12\r\n", false},
        {"an old file without the extra keys, LF lines", "[12,12_96,96]\n" + complete + "LastChar=65533\n", true},
    };
    for (const Case& c : cases)
    {
        FontServices services;
        FontTest::writeFile(METRIC_FILE, c.file);
        Face face(services);
        Ogre::FreeTypeFontSize* size = face.font->getFontSize(12, 12, 96, 96, false);
        ASSERT_NE(size, nullptr) << c.what;
        EXPECT_EQ(size->wasReadFromFile(), c.read) << c.what;
        const std::string text = readFile(METRIC_FILE);
        EXPECT_EQ(count(text, "[12,12_96,96]"), c.read ? 1u : 2u) << c.what;
        if (c.read)
            EXPECT_EQ(size->getLastChar(), 65533) << c.what;
        else
            EXPECT_GT(size->getLastChar(), 0x2000) << c.what;
    }
}

TEST(MetricFile, SectionKeysAndFileNames)
{
    FontServices services;
    Face face(services);
    Ogre::FreeTypeFontSize* size = face.font->getFontSize(12.5f, 12.5f, 96, 96, false);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->sectionKey(), "12.5,12.5_96,96");
    Ogre::FreeTypeFontSize* bitmap = face.font->getFontSize(12.5f, 12.5f, 96, 96, true);
    EXPECT_NE(bitmap, size);
    EXPECT_EQ(Ogre::FreeTypeFontSize::metricFileName("fonts\\body.ttf"), "config/font_body.ttf.cfg");
    EXPECT_EQ(Ogre::FreeTypeFontSize::metricFileName("body.ttf"), "config/font_body.ttf.cfg");
}
} // namespace
