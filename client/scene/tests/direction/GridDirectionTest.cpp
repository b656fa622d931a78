// Facing codes of cell steps, near and far, and their table words.
#include "client/scene/GridDirection.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct StepCase
{
    std::int32_t x1, y1;
    GridDirection expected;
};

TEST(GridDirection, OneCellStepsFollowTheCompassTable)
{
    const StepCase cases[] = {
        {-1, 1, 0}, {0, 1, 1}, {1, 1, 2}, {1, 0, 3}, {1, -1, 4}, {0, -1, 5}, {-1, -1, 6}, {-1, 0, 7},
    };
    for (const StepCase& c : cases)
    {
        GridDirection code = 100;
        EXPECT_TRUE(calcGridDirection(10, 20, 10 + c.x1, 20 + c.y1, code)) << c.x1 << "," << c.y1;
        EXPECT_EQ(c.expected, code) << c.x1 << "," << c.y1;
    }
}

TEST(GridDirection, FarCellsGoByTheUnevenSectors)
{
    const StepCase cases[] = {
        {5, 0, 3},  {0, 2, 1},  {-2, 0, 7}, {0, -2, 5}, {5, 5, 2},   {-2, -2, 6}, {-5, 5, 0},
        {5, -5, 4}, {2, 1, 2},  {2, -1, 3}, {3, 1, 3},  {1, 2, 2},   {1, 3, 1},   {-3, 2, 0},
        {2, -3, 4}, {-2, 3, 0}, {-5, -1, 7}, {-1, -5, 5}, {-4, -4, 6}, {-5, 3, 0},
    };
    for (const StepCase& c : cases)
    {
        GridDirection code = 100;
        EXPECT_TRUE(calcGridDirection(0, 0, c.x1, c.y1, code)) << c.x1 << "," << c.y1;
        EXPECT_EQ(c.expected, code) << c.x1 << "," << c.y1;
        EXPECT_EQ(c.expected, calcFarDirection(0, 0, c.x1, c.y1)) << c.x1 << "," << c.y1;
    }
}

TEST(GridDirection, EqualCellsLeaveTheCodeAlone)
{
    GridDirection code = 5;
    EXPECT_FALSE(calcGridDirection(7, -3, 7, -3, code));
    EXPECT_EQ(5, code);
}

TEST(GridDirection, FarCellsAtTheIntegerLimitsDoNotWrap)
{
    GridDirection code = 100;
    ASSERT_TRUE(calcGridDirection(INT32_MIN, 0, INT32_MAX, 0, code));
    EXPECT_EQ(3, code);
    ASSERT_TRUE(calcGridDirection(0, INT32_MAX, 0, INT32_MIN, code));
    EXPECT_EQ(5, code);
}

TEST(GridDirection, WordsNameEachCodeBothWays)
{
    const char* compass[] = {"正西", "西南", "正南", "东南", "正东", "东北", "正北", "西北"};
    const char* screen[] = {"左", "左下", "下", "右下", "右", "右上", "上", "左上"};
    for (GridDirection c = 0; c < 8; ++c)
    {
        ASSERT_NE(nullptr, gridDirectionCompassName(c));
        ASSERT_NE(nullptr, gridDirectionScreenName(c));
        EXPECT_STREQ(compass[c], gridDirectionCompassName(c));
        EXPECT_STREQ(screen[c], gridDirectionScreenName(c));
        GridDirection fromCompass = 100, fromScreen = 100;
        EXPECT_TRUE(gridDirectionFromName(compass[c], fromCompass));
        EXPECT_TRUE(gridDirectionFromName(screen[c], fromScreen));
        EXPECT_EQ(c, fromCompass);
        EXPECT_EQ(c, fromScreen);
    }
    EXPECT_EQ(nullptr, gridDirectionCompassName(8));
    EXPECT_EQ(nullptr, gridDirectionScreenName(100));
}

TEST(GridDirection, UnknownWordsLeaveTheCodeAlone)
{
    for (const char* word : {"", "西", "左左", "正西 ", "north", static_cast<const char*>(nullptr)})
    {
        GridDirection code = 42;
        EXPECT_FALSE(gridDirectionFromName(word, code)) << (word ? word : "(null)");
        EXPECT_EQ(42, code);
    }
}
} // namespace
