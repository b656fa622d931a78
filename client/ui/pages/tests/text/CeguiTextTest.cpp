#include "client/pages/CeguiText.h"

#include <CEGUI/String.h>
#include <gtest/gtest.h>

namespace
{
CEGUI::String fromCodePoints(std::initializer_list<CEGUI::utf32> points)
{
    CEGUI::String s;
    for (CEGUI::utf32 c : points)
        s.push_back(c);
    return s;
}

std::string bytes(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}
} // namespace

TEST(CeguiText, AnsiIsGbkCutAtTheFirstZero)
{
    const struct
    {
        CEGUI::String text;
        std::string gbk;
    } cases[] = {
        {fromCodePoints({}), ""},
        {fromCodePoints({'a', 'b', 'c'}), bytes({0x61, 0x62, 0x63})},
        {fromCodePoints({0x4E2D, 0x6587}), bytes({0xD6, 0xD0, 0xCE, 0xC4})},
        {fromCodePoints({'a', 0x0E01, 'b'}), bytes({0x61, 0x3F, 0x62})},
        {fromCodePoints({'a', 'b', 0, 'c', 'd'}), "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ceguiStringToAnsi(c.text), c.gbk) << c.text.c_str();
}

TEST(CeguiText, WideKeepsEveryUnit)
{
    EXPECT_EQ(ceguiStringToWide(fromCodePoints({'a', 'b', 0, 'c', 'd'})), std::u16string(u"ab\0cd", 5));
    EXPECT_EQ(ceguiStringToWide(fromCodePoints({0x4E2D})), u"\u4E2D");
    // Above U+FFFF: a surrogate pair.
    EXPECT_EQ(ceguiStringToWide(fromCodePoints({'x', 0x1F600})), (std::u16string{u'x', 0xD83D, 0xDE00}));
    EXPECT_TRUE(ceguiStringToWide(CEGUI::String()).empty());
}
