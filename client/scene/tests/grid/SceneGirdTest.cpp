// The scene grid: its copy of a map, bounds, flag changes and blocked tests.
#include "client/scene/CMap.h"
#include "client/scene/SceneGird.h"
#include "client/scene/SceneLog.h"

#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct MapHolder
{
    CMap* map = CMap::create();
    ~MapHolder() { map->release(); }
};

// A grid of the given cells, row after row.
void fill(SceneGird& grid, std::uint32_t width, std::uint32_t height, const std::vector<std::int32_t>& cells)
{
    MapHolder holder;
    ASSERT_TRUE(holder.map->resize(MapHeader{0, width, height}));
    for (std::uint32_t i = 0; i < cells.size(); ++i)
        ASSERT_TRUE(holder.map->setCell(i, &cells[i]));
    ASSERT_TRUE(grid.loadFromMap(holder.map));
}

struct LineCollector : Tessel::ILogger
{
    std::vector<std::string> lines;
    void write(int, const char* line) override { lines.emplace_back(line); }
    bool accepts(const char*) override { return true; }
};

TEST(SceneGird, CopiesTheMapAndAnswersOnlyInsideIt)
{
    SceneGird grid;
    EXPECT_FALSE(grid.loadFromMap(nullptr));
    fill(grid, 3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(3, grid.getWidth());
    EXPECT_EQ(2, grid.getHeight());
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}), grid.getCells());
    std::int32_t value = 99;
    ASSERT_TRUE(grid.getCell(2, 1, &value));
    EXPECT_EQ(6, value);

    const RoutePoint outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {3, 2}};
    for (const RoutePoint& p : outside)
    {
        value = 99;
        EXPECT_FALSE(grid.getCell(p.x, p.y, &value)) << p.x << "," << p.y;
        EXPECT_EQ(99, value);
        EXPECT_FALSE(grid.contains(p)) << p.x << "," << p.y;
        EXPECT_TRUE(grid.isBlocked(p.x, p.y));
        EXPECT_TRUE(grid.isBlockedWithObjects(p.x, p.y));
        EXPECT_FALSE(grid.setTempBlock(p.x, p.y, 1));
        EXPECT_FALSE(grid.setLogicObjectCell(p.x, p.y, 1));
        EXPECT_FALSE(grid.setExtraBlock(p.x, p.y, 1));
        grid.addDynamicBlock(p.x, p.y, 1); // nothing happens
    }
    EXPECT_TRUE(grid.contains({2, 1}));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}), grid.getCells());
}

TEST(SceneGird, BlockedTestsFollowTheFlags)
{
    struct Case
    {
        std::int32_t cell;
        bool blocked, blockedWithObjects;
    };
    const Case cases[] = {
        {0x1, false, false},   {0x0, true, true},    {0x101, false, true}, {0x11, true, true},
        {0x21, true, true},    {0x41, true, true},   {0x201, true, true},  {0x7, false, false},
        {0x10001, false, false}, {0x100, true, true},
    };
    for (const Case& c : cases)
    {
        SceneGird grid;
        fill(grid, 1, 1, {c.cell});
        EXPECT_EQ(c.blocked, grid.isBlocked(0, 0)) << std::hex << c.cell;
        EXPECT_EQ(c.blockedWithObjects, grid.isBlockedWithObjects(0, 0)) << std::hex << c.cell;
    }
}

TEST(SceneGird, FlagChangesKeepTheOtherBits)
{
    SceneGird grid;
    fill(grid, 2, 1, {0x10011, 0x10001});
    ASSERT_TRUE(grid.setTempBlock(0, 0, 0));
    EXPECT_EQ(0x10001, grid.getCells()[0]);
    ASSERT_TRUE(grid.setLogicObjectCell(1, 0, 1));
    ASSERT_TRUE(grid.setExtraBlock(1, 0, 1));
    EXPECT_EQ(0x10301, grid.getCells()[1]);
    ASSERT_TRUE(grid.setLogicObjectCell(1, 0, 0));
    EXPECT_EQ(0x10201, grid.getCells()[1]);
    ASSERT_TRUE(grid.setExtraBlock(1, 0, 0));
    EXPECT_EQ(0x10001, grid.getCells()[1]);
}

TEST(SceneGird, CountsHoldTheirFlagWhileNotZero)
{
    LineCollector log;
    Tessel::LogManager::instance().registerLogger(&log, 1, false);
    setSceneLog(nullptr);
    SceneGird grid;
    fill(grid, 2, 1, {0x10001, 0x1});
    grid.addDynamicBlock(0, 0, 1);
    grid.addDynamicBlock(0, 0, 1);
    grid.addDynamicBlock(0, 0, -1);
    EXPECT_EQ(0x10003, grid.getCells()[0]);
    grid.addDynamicBlock(0, 0, -1);
    EXPECT_EQ(0x10001, grid.getCells()[0]);
    EXPECT_TRUE(log.lines.empty());

    // A removal below 0 stays at 0 and says so; the next addition sets the flag again.
    grid.addOccupant(1, 0, 1);
    EXPECT_EQ(0x5, grid.getCells()[1]);
    grid.addOccupant(1, 0, -2);
    EXPECT_EQ(0x1, grid.getCells()[1]);
    EXPECT_EQ(1u, log.lines.size());
    grid.addOccupant(1, 0, 1);
    EXPECT_EQ(0x5, grid.getCells()[1]);
    grid.addOccupant(1, 0, -1);
    EXPECT_EQ(0x1, grid.getCells()[1]);
    Tessel::LogManager::instance().unregisterLogger(&log);
}

TEST(SceneGird, BlockedCellTestAsksTheGridSetForIt)
{
    SceneGird grid;
    fill(grid, 2, 1, {0x1, 0x11});
    setBlockedTestGrid(nullptr);
    EXPECT_TRUE(isSceneCellBlocked(0, 0, 0));
    setBlockedTestGrid(&grid);
    EXPECT_FALSE(isSceneCellBlocked(0, 0, 0));
    EXPECT_TRUE(isSceneCellBlocked(1, 0, 0));
    EXPECT_TRUE(isSceneCellBlocked(2, 0, 0));
    setBlockedTestGrid(nullptr);
}
} // namespace
