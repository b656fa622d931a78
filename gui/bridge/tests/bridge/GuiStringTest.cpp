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
