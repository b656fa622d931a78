#include "tessel/string/FontHtml.h"

#include <gtest/gtest.h>

TEST(FontHtml, ColourIsLeftOutWhenEmpty)
{
    EXPECT_EQ(Tessel::makeFontHtml("0278fe", "Font4", "PVE "), "<font color=\"0278fe\" name=\"Font4\">PVE  </font>");
    EXPECT_EQ(Tessel::makeFontHtml("", "Font3", "abc"), "<font name=\"Font3\">abc </font>");
}
