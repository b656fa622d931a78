// The render interface's own text fitting.
#include "HtmlTestSupport.h"

namespace
{
using namespace HtmlTest;

TEST(HtmlRenderInterface, FitTextFindsTheLongestPrefix)
{
    FakeRenderer renderer;
    struct Row
    {
        const char16_t* text;
        int width;
        int count;
    };
    const Row rows[] = {
        {u"abcdefghij", 30, 3},  // a prefix exactly as wide
        {u"abcdefghij", 35, 3},  // between two prefixes
        {u"ab", 15, 1},          // two characters, the first fits
        {u"a", 100, 0},          // one character never splits
        {u"abc", 5, 0},          // the first character alone is too wide
        {u"", 10, 0},
    };
    for (const Row& row : rows)
    {
        int count = -1;
        renderer.fitText(u"F", row.text, row.width, count);
        EXPECT_EQ(count, row.count) << row.width;
    }
}
} // namespace
