#include "engine/core/string/StringUtil.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ogre::Ext::StringUtil;

namespace
{
TEST(LongPath, ResolvesAgainstTheCurrentFolder)
{
    EngineTest::ScopedWorkDir dir;
    const std::string here = dir.path();
    EXPECT_EQ(StringUtil::toLongPath("textures/a.png"), here + "/textures/a.png");
    EXPECT_EQ(StringUtil::toLongPath("textures\\a.png"), here + "/textures/a.png");
    EXPECT_EQ(StringUtil::toLongPath("a/./b/../c"), here + "/a/c");
    EXPECT_EQ(StringUtil::toLongPath("\\data\\x"), "/data/x");
    EXPECT_EQ(StringUtil::toLongPath(""), "");
}

TEST(LongPath, TooManyParentsAreLoggedAndLeftAlone)
{
    EngineTest::ScopedWorkDir dir;
    EngineTest::CapturedEngineLog log;
    const std::string climbing = "../../../../../../../../../../x";
    EXPECT_EQ(StringUtil::toLongPath(climbing), climbing);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "The path '" + climbing + "' contains too many \"..\"!");
    EXPECT_EQ(lines[0].level, 3);
}

TEST(LongPath, DotSegments)
{
    std::vector<std::string> out;
    EXPECT_TRUE(StringUtil::resolveDotSegments({"a", ".", "b", "..", "c"}, out));
    EXPECT_EQ(out, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(StringUtil::resolveDotSegments({"a", "..", ".."}, out));
}

TEST(RelativePath, FromTheCurrentFolder)
{
    EngineTest::ScopedWorkDir dir;
    EXPECT_EQ(StringUtil::makeRelativeToCurrentDirectory(dir.path() + "/media/models", true), "media/models");
    EXPECT_EQ(StringUtil::makeRelativeToCurrentDirectory(dir.path() + "\\media\\a.mesh", false),
              "media/a.mesh");
    EXPECT_EQ(StringUtil::makeRelativeToCurrentDirectory("/elsewhere/x", true), "../../elsewhere/x");
    // A relative path has no root in common with the folder: it comes back as it is.
    EXPECT_EQ(StringUtil::makeRelativeToCurrentDirectory("media\\x", true), "media/x");
}

TEST(CodePage, GbkAndUtf16)
{
    const std::string zhong = "中"; // GBK D6 D0 at run time
    ASSERT_EQ(zhong, "\xD6\xD0");
    EXPECT_EQ(StringUtil::toWide(zhong), u"\u4E2D");
    EXPECT_EQ(StringUtil::toWide("ab\0cd", 5), u"ab"); // up to the first zero
    EXPECT_EQ(StringUtil::toWide(nullptr, 3), u"");
    EXPECT_EQ(StringUtil::toWide("\xFF\xFF\xFF"), u""); // does not convert
    EXPECT_EQ(StringUtil::toNarrow(u"\u4E2Dx"), "\xD6\xD0x");
    EXPECT_EQ(StringUtil::fromWideCStr(u"\u4E2D"), "\xD6\xD0");
    EXPECT_EQ(StringUtil::fromWideCStr(nullptr), "");
    EXPECT_EQ(StringUtil::ansiCharToWide("\xD6\xD0"), u'\u4E2D');
    EXPECT_EQ(StringUtil::ansiCharToWide("ab"), u'\0');
    char out[2] = {0, 0};
    EXPECT_TRUE(StringUtil::wideCharToAnsi(u'\u4E2D', out));
    EXPECT_EQ(std::string(out, 2), "\xD6\xD0");
    EXPECT_FALSE(StringUtil::wideCharToAnsi(u'\xD83D', out));
}

TEST(Utf8, EncodesUnitsAndWholeCodePoints)
{
    char buffer[16];
    const char16_t zhong[] = {0x4E2D, 0};
    EXPECT_EQ(StringUtil::utf8Encode(buffer, zhong, sizeof(buffer), 0), 3u);
    EXPECT_EQ(std::string(buffer, 3), "\xE4\xB8\xAD");
    EXPECT_EQ(StringUtil::utf8Encode(buffer, zhong, 2, 1), 0u); // does not fit

    // A surrogate pair is one 4-byte sequence, a lone surrogate U+FFFD.
    const char16_t grin[] = {0xD83D, 0xDE00, 'a', 0xD800, 0};
    EXPECT_EQ(StringUtil::utf8Encode(buffer, grin, sizeof(buffer), 0), 8u);
    EXPECT_EQ(std::string(buffer, 8), "\xF0\x9F\x98\x80"
                                      "a"
                                      "\xEF\xBF\xBD");
    EXPECT_EQ(StringUtil::utf8Length(grin), 8u);
    EXPECT_EQ(StringUtil::utf8Encode(buffer, grin, 3, 2), 0u); // the pair needs 4 bytes

    EXPECT_EQ(StringUtil::utf8CharLength(u'a'), 1u);
    EXPECT_EQ(StringUtil::utf8CharLength(0x7FF), 2u);
    EXPECT_EQ(StringUtil::utf8CharLength(0x800), 3u);
}

TEST(Utf8, DecodesWholeCodePointsAndRefusesBrokenInput)
{
    const struct
    {
        const char* text;
        std::size_t count;
        int result;
        char32_t code;
    } cases[] = {
        {"A", 0, 1, U'A'},
        {"\xC3\xA9", 2, 1, 0xE9},
        {"\xE4\xB8\xAD", 0, 1, 0x4E2D},
        {"\xF0\x9F\x98\x80", 4, 1, 0x1F600},
        {"", 0, 0, 0},
        {"\xE4\xB8\xAD", 2, 0, 0}, // cut short by the count
        {"\xE4", 0, 0, 0},         // cut short by the terminator
        {"\xE4\x41\xAD", 3, 0, 0}, // not a continuation byte
        {"\x80", 1, 0, 0},
        {"\xF8\x80\x80\x80", 4, 0, 0},
    };
    for (const auto& c : cases)
    {
        char32_t out = 0;
        EXPECT_EQ(StringUtil::utf8Decode(c.count, c.text, &out), c.result) << c.text;
        if (c.result)
        {
            EXPECT_EQ(out, c.code);
        }
    }
}

TEST(Format, PrintfIntoAString)
{
    EXPECT_EQ(StringUtil::format("%d-%s", 5, "x"), "5-x");
    EXPECT_EQ(StringUtil::format("%s", ""), "");
    EXPECT_EQ(StringUtil::format("%0300d", 1).size(), 300u);
}
} // namespace
