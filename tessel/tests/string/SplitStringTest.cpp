#include "tessel/string/String.h"
#include "tessel/string/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> texts(const std::vector<Tessel::String>& v)
{
    std::vector<std::string> out;
    for (const auto& s : v)
        out.push_back(s.str());
    return out;
}
} // namespace

TEST(SplitString, PiecesAndEmptyEnds)
{
    struct Case
    {
        const char* text;
        const char* sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"1#2#3", "#", {"1", "2", "3"}},
        {"1#2#3#", "#", {"1", "2", "3"}},
        {"#59", "#", {"", "59"}},
        {"30#", "#", {"30"}},
        {"a##b", "#", {"a", "", "b"}},
        {"#", "#", {""}},
        {"", "#", {}},
        {"abc", "", {}},
        {"a;;b", ";;", {"a", "b"}},
        {"风#30;水#12", ";", {"风#30", "水#12"}},
    };
    for (const auto& c : cases)
    {
        std::vector<Tessel::String> out;
        EXPECT_EQ(Tessel::splitString(c.text, c.sep, out), static_cast<int>(c.pieces.size())) << c.text;
        EXPECT_EQ(texts(out), c.pieces) << c.text;
    }
}

TEST(SplitString, AppendsToWhatIsThere)
{
    std::vector<Tessel::String> out{Tessel::String("x")};
    EXPECT_EQ(Tessel::splitString("a#b", "#", out), 2);
    EXPECT_EQ(texts(out), (std::vector<std::string>{"x", "a", "b"}));
}

TEST(CutGbkName, WholeCharactersWithinTheLimit)
{
    // "中" is 0xD6 0xD0 in GBK.
    const std::string zhong = "\xD6\xD0";
    struct Case
    {
        std::string text;
        std::size_t maxBytes;
        std::string head;
    } cases[] = {
        {"abcdef", 4, "abcd"},
        {"ab", 30, "ab"},
        {"a" + zhong, 2, "a"},
        {"a" + zhong, 3, "a" + zhong},
        {zhong + zhong + zhong, 5, zhong + zhong},
        {"a" + std::string(1, '\xD6'), 30, "a"}, // a lead byte cut off at the end of the text
        {"", 4, ""},
        {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.head, Tessel::cutGbkName(c.text, c.maxBytes)) << c.text << " " << c.maxBytes;
}
