// The grid line table: which cells a step tests, in which order, and the path operations.
#include "client/scene/PathPointLineHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
std::vector<RoutePoint> g_tested;
std::set<std::pair<int, int>> g_blocked;

bool recordCell(std::int32_t column, std::int32_t row, std::int32_t)
{
    g_tested.push_back({column, row});
    return g_blocked.count({column, row}) != 0;
}

class LineTableTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PathPointLineHelper::instance().init(20)); }
    void SetUp() override
    {
        g_tested.clear();
        g_blocked.clear();
    }
    static const PathPointLineHelper& table() { return PathPointLineHelper::instance(); }
};

TEST_F(LineTableTest, StepsTestTheCellsTheSlideTouchesInOrder)
{
    struct Case
    {
        RoutePoint to;
        std::vector<RoutePoint> tested;
    };
    const Case cases[] = {
        {{11, 10}, {{11, 10}}},
        {{13, 10}, {{11, 10}, {12, 10}, {13, 10}}},
        {{12, 11}, {{10, 11}, {11, 11}, {11, 10}, {12, 10}, {12, 11}}},
        {{8, 11}, {{9, 10}, {8, 10}, {10, 11}, {9, 11}, {8, 11}}},
        {{11, 11}, {{11, 11}}},
        {{10, 10}, {{10, 10}, {10, 10}}},
    };
    for (const Case& c : cases)
    {
        g_tested.clear();
        EXPECT_TRUE(table().isLinePassable(10, 10, c.to.x, c.to.y, 100, recordCell, 0)) << c.to.x << "," << c.to.y;
        EXPECT_EQ(c.tested, g_tested) << c.to.x << "," << c.to.y;
    }
}

TEST_F(LineTableTest, ABlockedCellStopsTheTestAtOnce)
{
    g_blocked = {{12, 10}};
    EXPECT_FALSE(table().isLinePassable(10, 10, 13, 10, 100, recordCell, 0));
    EXPECT_EQ((std::vector<RoutePoint>{{11, 10}, {12, 10}}), g_tested);
    // The start cell is not tested.
    g_tested.clear();
    g_blocked = {{10, 10}};
    EXPECT_TRUE(table().isLinePassable(10, 10, 13, 10, 100, recordCell, 0));
}

TEST_F(LineTableTest, StepsOfTwentyCellsAreNotPassable)
{
    const RoutePoint far[] = {{30, 10}, {-10, 10}, {10, 30}, {10, -10}, {35, 35}};
    for (const RoutePoint& to : far)
    {
        g_tested.clear();
        EXPECT_FALSE(table().isLinePassable(10, 10, to.x, to.y, 100, recordCell, 0));
        EXPECT_TRUE(g_tested.empty());
    }
    const RoutePoint near[] = {{29, 10}, {-9, 10}, {10, 29}, {10, -9}, {29, -9}};
    for (const RoutePoint& to : near)
    {
        g_tested.clear();
        EXPECT_TRUE(table().isLinePassable(10, 10, to.x, to.y, 100, recordCell, 0));
        ASSERT_FALSE(g_tested.empty());
        EXPECT_EQ(to, g_tested.back());
    }
    EXPECT_EQ(76u, table().longestList());
    EXPECT_FALSE(table().isLinePassable(10, 10, 11, 10, 100, nullptr, 0));
}

TEST_F(LineTableTest, EveryStepTestsEachCellOnceEndingAtTheTarget)
{
    for (int dx = -19; dx <= 19; ++dx)
        for (int dy = -19; dy <= 19; ++dy)
        {
            if (dx == 0 && dy == 0)
                continue;
            g_tested.clear();
            ASSERT_TRUE(table().isLinePassable(50, 50, 50 + dx, 50 + dy, 200, recordCell, 0));
            ASSERT_EQ((RoutePoint{50 + dx, 50 + dy}), g_tested.back()) << dx << "," << dy;
            std::set<std::pair<int, int>> cells;
            for (const RoutePoint& p : g_tested)
            {
                EXPECT_NE(std::make_pair(50, 50), std::make_pair(p.x, p.y)) << dx << "," << dy;
                EXPECT_TRUE(cells.insert({p.x, p.y}).second) << "listed twice: " << dx << "," << dy;
            }
        }
}

TEST_F(LineTableTest, StraighteningKeepsOnlyTheTurnsNeeded)
{
    std::vector<RoutePoint> path = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(table().straightenPath(path, 100, recordCell, 0));
    EXPECT_EQ((std::vector<RoutePoint>{{3, 0}, {0, 0}}), path);

    // Round the corner of a blocked cell.
    g_blocked = {{1, 1}, {2, 1}};
    path = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_TRUE(table().straightenPath(path, 100, recordCell, 0));
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ((RoutePoint{3, 0}), path.front());
    EXPECT_EQ((RoutePoint{0, 2}), path.back());
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(table().isLinePassable(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, 100, recordCell, 0));

    std::vector<RoutePoint> single = {{4, 4}};
    EXPECT_FALSE(table().straightenPath(single, 100, recordCell, 0));
    EXPECT_EQ((std::vector<RoutePoint>{{4, 4}}), single);
    std::vector<RoutePoint> two = {{0, 0}, {1, 0}};
    EXPECT_FALSE(table().straightenPath(two, 100, nullptr, 0));
    EXPECT_EQ(2u, two.size());
}

TEST_F(LineTableTest, CornerPointGoesBeforeADiagonalFirstStep)
{
    struct Case
    {
        PathPoint first, second;
        bool inserted;
        PathPoint corner;
    };
    const Case cases[] = {
        {{5.5f, 5.5f}, {4.5f, 4.5f}, true, {5.1f, 5.1f}},
        {{5.5f, 5.5f}, {4.5f, 6.5f}, true, {5.1f, 5.9f}},
        {{5.5f, 5.5f}, {6.5f, 6.5f}, true, {5.9f, 5.9f}},
        {{5.5f, 5.5f}, {6.5f, 4.5f}, true, {5.9f, 5.1f}},
        {{5.5f, 5.5f}, {6.5f, 5.5f}, false, {}},
        {{5.5f, 5.5f}, {7.5f, 7.5f}, false, {}},
        {{5.2f, 5.7f}, {5.9f, 5.1f}, false, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<PathPoint> path = {c.first, c.second};
        table().insertCornerPoint(path);
        ASSERT_EQ(c.inserted ? 3u : 2u, path.size());
        if (c.inserted)
        {
            EXPECT_FLOAT_EQ(c.corner.x, path[1].x);
            EXPECT_FLOAT_EQ(c.corner.y, path[1].y);
            EXPECT_FLOAT_EQ(c.second.x, path[2].x);
        }
    }
    std::vector<PathPoint> one = {{1.5f, 1.5f}};
    table().insertCornerPoint(one);
    EXPECT_EQ(1u, one.size());
}

TEST_F(LineTableTest, PointsAlongASegment)
{
    float x = -1, y = -1;
    ASSERT_TRUE(table().pointAlongSegment(0, 0, 10, 0, 3, 0, x, y));
    EXPECT_FLOAT_EQ(3, x);
    EXPECT_FLOAT_EQ(0, y);
    ASSERT_TRUE(table().pointAlongSegment(0, 0, 10, 0, 0, 4, x, y));
    EXPECT_FLOAT_EQ(6, x);
    ASSERT_TRUE(table().pointAlongSegment(0, 0, 0, 10, 2.5f, 0, x, y));
    EXPECT_FLOAT_EQ(0, x);
    EXPECT_FLOAT_EQ(2.5f, y);
    ASSERT_TRUE(table().pointAlongSegment(0, 0, 10, 0, 10, 0, x, y)); // the whole way: B
    EXPECT_FLOAT_EQ(10, x);
    ASSERT_TRUE(table().pointAlongSegment(2, 2, 2, 2, 1, 0, x, y)); // no length: B
    EXPECT_FLOAT_EQ(2, x);
    x = y = -1;
    EXPECT_FALSE(table().pointAlongSegment(0, 0, 10, 0, 0, 0, x, y));
    EXPECT_FLOAT_EQ(-1, x);
    EXPECT_FLOAT_EQ(-1, y);
}

TEST(LineTableEmpty, NothingPassesBeforeInit)
{
    PathPointLineHelper& helper = PathPointLineHelper::instance();
    helper.destroy();
    EXPECT_FALSE(helper.isLinePassable(1, 1, 2, 1, 10, recordCell, 0));
    ASSERT_TRUE(helper.init(20));
}
} // namespace
