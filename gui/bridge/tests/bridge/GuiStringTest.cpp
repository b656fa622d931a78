#include <CEGUI/String.h>
#include <gtest/gtest.h>

#include "gui/bridge/GuiString.h"

TEST(GuiString, GbkRoundTripsThroughUtf32)
{
    const std::string gbk = "登录abc";  // a GBK literal
    const CEGUI::String text = CEGUI::toCEGUIString(gbk);
    EXPECT_EQ(text, CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(u8"登录abc")));
    EXPECT_EQ(text.length(), 5u);
    EXPECT_EQ(CEGUI::fromCEGUIString(text), gbk);
}

TEST(GuiString, CharactersOutsideGbkBecomeQuestionMarksAlone)
{
    // U+1F600 has no GBK form; its neighbours must survive.
    const CEGUI::String text(reinterpret_cast<const CEGUI::utf8*>(u8"a\U0001F600登"));
    EXPECT_EQ(CEGUI::fromCEGUIString(text), std::string("a?") + "登");
}

TEST(GuiString, ImageNamesBecomeSetSlashImage)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"set:Login image:Frame", "Login/Frame"},
        {"Login.Frame", "Login/Frame"},
        {"Login.Frame.png", "Login/Frame.png"},
        {"Login/Frame", "Login/Frame"},
        {"Plain", "Plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEGUI::toImageName(c.in), c.out) << c.in;
}

TEST(GuiString, Utf8KeepsOnlyWholeCharacters)
{
    // "登" is E7 99 BB, "é" C3 A9, U+1F600 F0 9F 98 80.
    const struct { std::string in; std::string out; } cases[] = {
        {"a\xe7\x99\xbb" "b", "a\xe7\x99\xbb" "b"},
        {"ab\xe7\x99", "ab"},                      // cut at the end
        {"ab\xe7", "ab"},
        {"\xf0\x9f\x98", ""},
        {"\xe7\x99" "cd", "cd"},                   // cut inside
        {"\xc3" "A\xc3\xa9", "A\xc3\xa9"},
        {"\x80\xbf" "x", "x"},                     // stray continuation bytes
        {"\xc0\xaf\xed\xa0\x80" "y", "y"},          // overlong form, surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const CEGUI::String text = CEGUI::fromWholeUtf8(c.in.data(), c.in.size());
        EXPECT_EQ(std::string(text.c_str()), c.out) << testing::PrintToString(c.in);
    }
    // The length bounds the read even when no terminator follows.
    const char unterminated[] = {'o', 'k', '\xe7', '\x99', '\xbb'};
    EXPECT_EQ(std::string(CEGUI::fromWholeUtf8(unterminated, 3).c_str()), "ok");
}
