#include "tessel/string/String.h"
#include "tessel/string/StringUtil.h"
#include "tessel/string/WString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ios>

using Tessel::String;
using Tessel::WString;
namespace SU = Tessel::StringUtil;

TEST(Charset, NarrowLiteralsAreGbk)
{
    const unsigned char expected[] = {0xC8, 0xD5, 0xD6, 0xBE, 0xCE, 0xC4, 0xBC, 0xFE, 0xB9, 0xFD, 0xB4, 0xF3};
    const char* s = "日志文件过大";
    ASSERT_EQ(std::strlen(s), sizeof expected);
    EXPECT_EQ(0, std::memcmp(s, expected, sizeof expected));
}

TEST(String, NullAndPartsAndClamps)
{
    EXPECT_EQ(String(static_cast<const char*>(nullptr)).length(), 0u);
    EXPECT_EQ(WString(static_cast<const char16_t*>(nullptr)).length(), 0u);
    String abc("abc");
    EXPECT_EQ(abc.left(10), String("abc"));
    EXPECT_EQ(abc.right(2), String("bc"));
    EXPECT_EQ(abc.mid(5), String(""));
    EXPECT_EQ(abc.mid(1, 100), String("bc"));
    EXPECT_EQ(String("abc").beforeFirst('/'), String(""));
    EXPECT_EQ(String("abc").afterLast('/'), String(""));
    EXPECT_EQ(String("a/b/c").beforeFirst('/'), String("a"));
    EXPECT_EQ(String("a/b/c").afterLast('/'), String("c"));
    EXPECT_THROW(String(abc, 4, 1), std::out_of_range);
    EXPECT_EQ(String(abc, 1, 1), String("b"));
}

TEST(String, FormatCutsAtFixedBuffer)
{
    std::string big(3000, 'x');
    String n(String::fmt, "%s", big.c_str());
    EXPECT_EQ(n.length(), 2047u);
    std::u16string wbig(3000, u'y');
    WString w(WString::fmt, u"%s", wbig.c_str());
    EXPECT_EQ(w.length(), 2046u);
    EXPECT_EQ(String(String::fmt, "%d-%s-%.2f", 7, "ab", 1.5), String("7-ab-1.50"));
    EXPECT_EQ(WString(WString::fmt, u"%d|%s|%5.1f|%-3s|%c", -3, u"中文", 2.25, u"a", u'z'),
              WString(u"-3|中文|  2.2|a  |z"));
}

TEST(String, Trim)
{
    struct Case
    {
        const char* in;
        const char* set;
        const char* out;
    } cases[] = {
        {"   ", " ", ""}, {"  a  ", " ", "a"}, {"", " ", ""}, {" a ", "", " a "}, {" a ", nullptr, " a "},
        {"\r\n x\t\n", " \r\n\t", "x"},
    };
    for (const auto& c : cases)
    {
        String s(c.in);
        s.trim(c.set);
        EXPECT_EQ(s, String(c.out)) << "in=[" << c.in << "]";
    }
    String r("ab  \r\n");
    r.trimRight(" \r\n");
    EXPECT_EQ(r, String("ab"));
}

TEST(String, ReplaceAndReverseKeepGbkWhole)
{
    String s("{a} {b}");
    s.replaceAll("{", "<");
    EXPECT_EQ(s, String("<a} <b}"));
    s.replaceAll("", "zz");
    EXPECT_EQ(s, String("<a} <b}"));

    String withNul(std::string("a\0a", 3));
    withNul.replaceChar('a', 'b');
    EXPECT_EQ(withNul.str(), std::string("b\0a", 3));

    String cn("中a文");
    cn.reverse();
    EXPECT_EQ(cn, String("文a中"));

    // GBK trail bytes can look like ASCII letters ('@'..'~'); case changes must skip them.
    String mixed("A\x81" "AbC");
    mixed.toLower();
    EXPECT_EQ(mixed.str(), std::string("a\x81" "Abc"));
}

TEST(String, NumbersToText)
{
    String s("previous");
    s.setInt(255, 16);
    EXPECT_EQ(s, String("ff"));
    EXPECT_EQ(s.length(), 2u);
    s.setInt(-5, 10);
    EXPECT_EQ(s, String("-5"));
    s.setInt(-1, 16);
    EXPECT_EQ(s, String("ffffffff"));
    s.setInt64(-1, 16);
    EXPECT_EQ(s, String("ffffffffffffffff"));
    s.setDouble(3.14159, 3, 0, ' ', 0);
    EXPECT_EQ(s, String("3.14"));
    s.setDouble(2.5, 2, 0, ' ', static_cast<int>(std::ios_base::fixed));
    EXPECT_EQ(s, String("2.50"));
    EXPECT_EQ(String("42abc").toLong(), 42);
    EXPECT_EQ(WString(u"-17x").toInt64(), -17);
}

TEST(StringUtil, WholeTextParsing)
{
    struct Case
    {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {" 0x1F ", true, 31}, {"12abc", false, 0}, {"", true, 0}, {"   ", true, 0}, {"010", true, 8},
        {"-42", true, -42},   {" 7 ", true, 7},     {"0x", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases)
    {
        std::int64_t v = 1234;
        EXPECT_EQ(SU::parseInt64(c.text, &v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 1234) << c.text;
    }
    // 32-bit values out of range clamp to the nearest limit instead of keeping their bits.
    struct LongCase
    {
        const char* text;
        bool ok;
        std::int32_t value;
    } longs[] = {
        {"4294967296", true, 2147483647},       {"-4294967296", true, -2147483647 - 1},
        {"0xFFFFFFFF", true, 2147483647},       {"0x100000000", true, 2147483647},
        {"2147483647", true, 2147483647},       {"-2147483648", true, -2147483647 - 1},
        {"99999999999999999999", true, 2147483647}, {"-99999999999999999999 ", true, -2147483647 - 1},
        {" -0x10 ", true, -16},                 {"12x", false, 5},
    };
    for (const auto& c : longs)
    {
        std::int32_t l = 5;
        EXPECT_EQ(SU::parseLong(c.text, &l), c.ok) << c.text;
        EXPECT_EQ(l, c.value) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(SU::parseFloat(" 0.5 ", &f));
    EXPECT_FLOAT_EQ(f, 0.5f);
    EXPECT_FALSE(SU::parseFloat("1.5x", &f));

    struct BoolCase
    {
        const char* text;
        bool ok;
        bool value;
    } bools[] = {{"TRUE", true, true}, {"2", true, true}, {"False", true, false}, {"0", true, false}, {"yes", false, false}};
    for (const auto& c : bools)
    {
        bool b = false;
        EXPECT_EQ(SU::parseBool(c.text, &b), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(b, c.value) << c.text;
        }
    }
    std::int64_t w = 0;
    EXPECT_TRUE(SU::parseInt64(u" 0x10", &w));
    EXPECT_EQ(w, 16);
}

TEST(StringUtil, GbkUtf16RoundTripAndFailures)
{
    String cn("日志文件过大, 另起新文件");
    const char16_t* wide = cn.toWide();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), std::u16string(u"日志文件过大, 另起新文件"));
    WString back(wide);
    const char* narrow = back.toNarrow();
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow, cn.c_str());

    // The cache follows the text on the next call.
    cn.assign("abc");
    EXPECT_EQ(std::u16string(cn.toWide()), std::u16string(u"abc"));

    // A lone lead byte does not convert: reported as null, cache kept.
    String bad(std::string("ok\x81"));
    EXPECT_EQ(bad.toWide(), nullptr);
    bool ok = true;
    EXPECT_TRUE(SU::gbkToUtf16("ab\x81", &ok).empty());
    EXPECT_FALSE(ok);

    // Text outside GBK (an emoji) does not narrow.
    WString emoji(u"a\U0001F600");
    EXPECT_EQ(emoji.toNarrow(), nullptr);

    char small[4];
    EXPECT_EQ(Tessel::wideToMultiByte(small, u"中文字", sizeof small, Tessel::CP_ACP), 0u);
    EXPECT_STREQ(small, "");
    char enough[8];
    EXPECT_EQ(Tessel::wideToMultiByte(enough, u"中文", sizeof enough, Tessel::CP_ACP), 5u);
    EXPECT_STREQ(enough, "中文");
}

TEST(StringUtil, CompareNoCaseAndSafeCopies)
{
    EXPECT_EQ(SU::compareNoCase(String("Entity"), String("ENTITY")), 0);
    EXPECT_LT(SU::compareNoCase(String("abc"), String("ABD")), 0);
    EXPECT_EQ(SU::compareNoCase(WString(u"Ab"), WString(u"aB")), 0);
    EXPECT_NE(SU::compareNoCase(String("中"), String("文")), 0);

    char dst10[10] = "unchanged";
    Tessel::safeStrcpy(dst10, sizeof dst10, "0123456789");
    EXPECT_STREQ(dst10, "unchanged");
    char dst11[11];
    Tessel::safeStrcpy(dst11, sizeof dst11, "0123456789");
    EXPECT_STREQ(dst11, "0123456789");
    int a = 1, b = 2;
    Tessel::safeMemcpy(&a, 2, &b, sizeof b);
    EXPECT_EQ(a, 1);
    Tessel::safeMemcpy(&a, sizeof a, &b, sizeof b);
    EXPECT_EQ(a, 2);
}
