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
