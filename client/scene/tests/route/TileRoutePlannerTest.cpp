// The tile planner on small drawn grids: costs, goal moves, the expansion limit and cuts.
#include "../support/PictureGrid.h"
#include "client/scene/CRoutePlanerT.h"

#include <gtest/gtest.h>

namespace
{
struct Planned
{
    bool ok = false;
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    std::uint32_t cost = 0;
};

class TilePlannerTest : public ::testing::Test
{
protected:
    void draw(std::initializer_list<const char*> lines)
    {
        loadPicture(m_grid, rows(lines));
        ASSERT_TRUE(m_planner.attach(&m_grid));
    }
    Planned plan(RoutePoint start, RoutePoint goal, std::uint32_t limit = 0, std::uint8_t allowNearest = 0,
                 std::int32_t mode = 1)
    {
        Planned p;
        p.ok = m_planner.findPath(start.x, start.y, goal.x, goal.y, p.route, limit, mode, allowNearest, &p.cut);
        p.cost = m_planner.lastCost();
        return p;
    }

    SceneGird m_grid;
    CRoutePlanerT m_planner;
};

TEST_F(TilePlannerTest, StepCostsCountTurnsAndWalls)
{
    draw({"...#.....",
          ".........",
          ".........",
          ".........",
          "........."});
    struct Case
    {
        RoutePoint start, goal;
        std::uint32_t cost;
        const char* what;
    };
    const Case cases[] = {
        {{1, 3}, {2, 3}, 10, "one straight step"},
        {{1, 3}, {2, 4}, 14, "one diagonal step"},
        {{1, 3}, {4, 3}, 30, "three straight steps"},
        {{1, 2}, {3, 3}, 28, "a diagonal and a straight step turn once"},
        {{1, 1}, {2, 1}, 12, "into a cell beside a wall"},
        {{6, 3}, {6, 2}, 10, "beyond the border is no wall"},
    };
    for (const Case& c : cases)
    {
        Planned p = plan(c.start, c.goal);
        ASSERT_TRUE(p.ok) << c.what;
        EXPECT_EQ(c.cost, p.cost) << c.what;
        ASSERT_GE(p.route.size(), 2u) << c.what;
        EXPECT_EQ(c.goal, p.route.front()) << c.what;
        EXPECT_EQ(c.start, p.route.back()) << c.what;
        EXPECT_EQ(0, p.cut) << c.what;
    }
    Planned p = plan({1, 3}, {2, 3});
    EXPECT_EQ((std::vector<RoutePoint>{{2, 3}, {1, 3}}), p.route);
}

TEST_F(TilePlannerTest, FindsItsWayRoundWallsOverWalkableCells)
{
    draw({"..........",
          ".#######..",
          ".#.....#..",
          ".#.###.#..",
          ".#...#.#..",
          ".###.#.#..",
          ".....#...."});
    Planned p = plan({4, 4}, {9, 0});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((RoutePoint{9, 0}), p.route.front());
    EXPECT_EQ((RoutePoint{4, 4}), p.route.back());
    EXPECT_TRUE(isStepRoute(p.route, [this](int x, int y) { return m_planner.isWalkable(x, y, 1); }));
    // Out through the bottom left and round: longer than the straight line.
    EXPECT_GT(p.route.size(), 12u);
}

TEST_F(TilePlannerTest, UnwalkableGoalsMoveOrFail)
{
    draw({"...........",
          "...*....#..",
          "...........",
          "###........",
          "#*#........",
          "###........"});
    // A dynamically blocked goal moves to the cell of its block nearest to goal and start.
    Planned p = plan({0, 1}, {3, 1});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((RoutePoint{2, 1}), p.route.front());
    // Nothing walkable round it: only the nearest-goal search helps.
    EXPECT_FALSE(plan({5, 4}, {1, 4}).ok);
    p = plan({5, 4}, {1, 4}, 0, 1);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((RoutePoint{3, 4}), p.route.front());
    // A blocked goal east of the start: the ring cell back towards the start.
    p = plan({2, 1}, {8, 1}, 0, 1);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((RoutePoint{7, 1}), p.route.front());
    EXPECT_FALSE(plan({2, 1}, {8, 1}, 0, 0).ok);
    // Straight north of the start: the ring cell below the goal (a column without a slope).
    p = plan({8, 5}, {8, 1}, 0, 1);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((RoutePoint{8, 2}), p.route.front());
    // The ring search is for walk mode 1 only.
    EXPECT_FALSE(plan({2, 1}, {8, 1}, 0, 1, 2).ok);
}

TEST_F(TilePlannerTest, CellsOutsideTheGridFail)
{
    draw({"....", "...."});
    const RoutePoint outside[] = {{-1, 0}, {4, 0}, {0, 2}, {0, -1}};
    for (const RoutePoint& o : outside)
    {
        Planned p = plan({0, 0}, o, 0, 1);
        EXPECT_FALSE(p.ok) << o.x << "," << o.y;
        EXPECT_TRUE(p.route.empty());
        EXPECT_FALSE(plan(o, {1, 1}, 0, 1).ok) << o.x << "," << o.y;
    }
    CRoutePlanerT unattached;
    std::vector<RoutePoint> route;
    EXPECT_FALSE(unattached.findPath(0, 0, 1, 1, route, 0, 1, 1, nullptr));
}

TEST_F(TilePlannerTest, ExpansionLimitStopsLongSearches)
{
    draw({std::string(520, '.').c_str()});
    struct Case
    {
        std::int32_t distance;
        std::uint32_t limit;
        bool ok;
    };
    // The corridor expands one node a cell; the goal is popped after `distance` expansions.
    const Case cases[] = {{250, 500, true}, {251, 500, false}, {251, 0, true},
                          {500, 1000, true}, {501, 1000, false}, {519, 0, true}};
    for (const Case& c : cases)
    {
        Planned p = plan({0, 0}, {c.distance, 0}, c.limit);
        EXPECT_EQ(c.ok, p.ok) << c.distance << " cells, limit " << c.limit;
        if (p.ok)
        {
            EXPECT_EQ(std::size_t(c.distance) + 1, p.route.size());
        }
    }
}

TEST_F(TilePlannerTest, RoutesStopBeforeAStopCell)
{
    draw({"+....+...", "........."});
    Planned p = plan({0, 0}, {3, 0});
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(p.route.empty());
    EXPECT_EQ(1, p.cut);

    p = plan({8, 0}, {2, 0});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ((std::vector<RoutePoint>{{6, 0}, {7, 0}, {8, 0}}), p.route);
    EXPECT_EQ(1, p.cut);

    p = plan({1, 1}, {4, 1});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(0, p.cut);
    EXPECT_EQ(4u, p.route.size());
}

TEST_F(TilePlannerTest, WalkAndStopTestsFollowTheFlags)
{
    draw({".+x*#"});
    struct Case
    {
        std::int32_t x;
        bool walkable, stop;
    };
    const Case cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {3, false, false}, {4, false, false},
                          {-1, false, false}, {5, false, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.walkable, m_planner.isWalkable(c.x, 0, 1)) << c.x;
        EXPECT_EQ(c.walkable, m_planner.isWalkable(c.x, 0, 3)) << c.x;
        EXPECT_FALSE(m_planner.isWalkable(c.x, 0, 4)) << c.x;
        EXPECT_EQ(c.stop, m_planner.isStopCell(c.x, 0)) << c.x;
    }
    m_grid.addDynamicBlock(0, 0, 1); // 0x3 still walks for this planner
    EXPECT_TRUE(m_planner.isWalkable(0, 0, 2));
}
} // namespace
