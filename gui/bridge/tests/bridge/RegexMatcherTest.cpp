#include <gtest/gtest.h>

#include "gui/bridge/GuiString.h"
#include "gui/bridge/RegexMatcher.h"

using CEGUI::RegexMatcher;

TEST(RegexMatcher, StatesOfStrings)
{
    const struct { const char* pattern; const char* text; RegexMatcher::MatchState state; } cases[] = {
        {"\\d+", "123", RegexMatcher::MS_VALID},
        {"\\d+", "12a", RegexMatcher::MS_INVALID},
        {"abc", "ab", RegexMatcher::MS_PARTIAL},
        {"a|ab", "ab", RegexMatcher::MS_VALID},
        {"[0-9]{0,3}", "1234", RegexMatcher::MS_INVALID},
        {".{0,4}", "登录名字", RegexMatcher::MS_VALID},   // counted in characters, not bytes
        {"(", "anything", RegexMatcher::MS_INVALID},     // no pattern compiled
    };
    for (const auto& c : cases) {
        CEGUI::Ext::RegexMatcher matcher;
        matcher.setRegexString(c.pattern);
        EXPECT_EQ(matcher.getMatchStateOfString(CEGUI::toCEGUIString(c.text)), c.state)
            << c.pattern << " on " << c.text;
        EXPECT_EQ(matcher.getRegexString(), CEGUI::String(c.pattern));
    }
}

TEST(RegexMatcher, CatastrophicBacktrackingStopsAtTheLimit)
{
    CEGUI::Ext::RegexMatcher matcher;
    matcher.setRegexString("(a+)+b");
    EXPECT_EQ(matcher.getMatchStateOfString(CEGUI::String(std::string(40, 'a') + "c")),
              RegexMatcher::MS_INVALID);
}
