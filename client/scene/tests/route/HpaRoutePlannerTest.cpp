// The hierarchical planner: its clusters, region labels and node files, and its searches on
// drawn maps with node files from the navigation builder.
#include "../support/PictureGrid.h"
#include "client/scene/CRoutePlanerT.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/SceneLog.h"
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
struct LineCollector : Tessel::ILogger
{
    LineCollector() { Tessel::LogManager::instance().registerLogger(this, 1, false); }
    ~LineCollector() override { Tessel::LogManager::instance().unregisterLogger(this); }
    std::vector<std::string> lines;
    void write(int, const char* line) override { lines.emplace_back(line); }
    bool accepts(const char*) override { return true; }
    bool has(const char* text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// Node records (x, y)..., then edge records (x1, y1, x2, y2, cost)...
std::vector<char> nodeFile(const std::vector<NavBuilder::NodeRecord>& nodes, const std::vector<NavBuilder::EdgeRecord>& edges,
                           std::uint32_t nodeCount, std::uint32_t edgeCount)
{
    NavBuilder::NodeData data{nodes, edges};
    std::vector<char> bytes = NavBuilder::nodeDataFile(data);
    std::memcpy(bytes.data(), &nodeCount, 4);
    std::memcpy(bytes.data() + 4, &edgeCount, 4);
    return bytes;
}

std::string blankMap(int width, int height)
{
    std::string text;
    for (int y = 0; y < height; ++y)
        text += std::string(std::size_t(width), '.') + "\n";
    return text;
}

// 80 x 32 cells, ten clusters: walls between the cluster columns open at alternate ends, and a
// wall between the cluster rows open once under each cluster column, so long routes snake
// through many clusters.
std::string snakeMaze()
{
    std::vector<std::string> lines(32, std::string(80, '.'));
    for (int x : {15, 31, 47, 63})
        for (int y = 0; y < 32; ++y)
        {
            const bool gapAtBottom = (x / 16) % 2 == 0;
            const bool gap = gapAtBottom ? (y >= 27 && y <= 29) : (y >= 2 && y <= 4);
            if (!gap)
                lines[std::size_t(y)][std::size_t(x)] = '#';
        }
    for (int x = 0; x < 80; ++x)
        if (x % 16 < 5 || x % 16 > 8)
            lines[16][std::size_t(x)] = '#';
    for (int y = 20; y < 31; ++y)
        lines[std::size_t(y)][40] = '#'; // an inner wall to go round
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

class HpaPlannerTest : public ::testing::Test
{
protected:
    void draw(const std::string& text, const char* name, bool withNodeFile)
    {
        loadPicture(m_grid, text);
        NavBuilder::Picture picture;
        std::string error;
        ASSERT_TRUE(NavBuilder::parsePicture(text, picture, error));
        if (withNodeFile)
            m_files.put(std::string("HpaNodeData/data/") + name + ".data",
                        NavBuilder::nodeDataFile(NavBuilder::buildNodeData(picture)));
        ASSERT_TRUE(m_planner.load(&m_grid, (std::string("scene/nav/") + name).c_str()));
    }
    bool plan(RoutePoint start, RoutePoint goal, std::vector<RoutePoint>& route, std::uint8_t& cut,
              std::uint8_t allowNearest = 0)
    {
        route.clear();
        return m_planner.findPath(start.x, start.y, goal.x, goal.y, route, 1000, 1, allowNearest, &cut);
    }

    MemoryFiles m_files;
    SceneGird m_grid;
    HpaRoutePlanerT m_planner;
};

TEST_F(HpaPlannerTest, ClustersCoverTheGridInBlocksOf16)
{
    draw(blankMap(40, 20), "blank", false);
    EXPECT_EQ(3, m_planner.clustersPerRow());
    EXPECT_EQ(2, m_planner.clusterRows());
    const auto& clusters = m_planner.clusters();
    ASSERT_EQ(6u, clusters.size());
    const int widths[] = {16, 16, 8, 16, 16, 8};
    const int heights[] = {16, 16, 16, 4, 4, 4};
    for (std::size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(std::int16_t(i), clusters[i].id);
        EXPECT_EQ(widths[i], clusters[i].width) << i;
        EXPECT_EQ(heights[i], clusters[i].height) << i;
        EXPECT_EQ(16 * (i % 3), clusters[i].x) << i;
        EXPECT_EQ(16 * (i / 3), clusters[i].y) << i;
    }
    EXPECT_EQ(5, m_planner.clusterOf(39, 19));
    EXPECT_EQ(1, m_planner.clusterOf(16, 15));
}

TEST_F(HpaPlannerTest, RegionsAreEightConnectedAreas)
{
    struct Case
    {
        const char* what;
        std::string picture;
        RoutePoint a, b;
        bool same;
    };
    const Case cases[] = {
        {"a U shape", rows({".#.", ".#.", "..."}), {0, 0}, {2, 0}, true},
        {"a W shape", rows({".#.#.", ".#.#.", "....."}), {0, 0}, {4, 0}, true},
        {"a corner touch", rows({".#", "#."}), {0, 0}, {1, 1}, true},
        {"the other corner touch", rows({"#.", ".#"}), {1, 0}, {0, 1}, true},
        {"a wall between", rows({".#.", ".#.", ".#."}), {0, 0}, {2, 2}, false},
        {"arms joined late", rows({"..#..#..", "..#..#..", "..#..#..", "........"}), {0, 0}, {7, 0}, true},
    };
    for (const Case& c : cases)
    {
        draw(c.picture, "regions", false);
        EXPECT_GT(m_planner.regionOf(c.a.x, c.a.y), 0) << c.what;
        EXPECT_EQ(c.same, m_planner.regionOf(c.a.x, c.a.y) == m_planner.regionOf(c.b.x, c.b.y)) << c.what;
    }
    EXPECT_EQ(0, m_planner.regionOf(2, 0));
    EXPECT_EQ(0, m_planner.regionOf(-1, 0));
}

TEST_F(HpaPlannerTest, MoreThan65535AreasKeepLabelsOfTheirOwn)
{
    // 260 x 260 single cells, none touching another: 67600 areas.
    std::string text;
    for (int y = 0; y < 520; ++y)
    {
        for (int x = 0; x < 520; ++x)
            text += (x % 2 == 0 && y % 2 == 0) ? '.' : '#';
        text += '\n';
    }
    draw(text, "dots", false);
    std::set<std::int32_t> labels;
    for (int y = 0; y < 520; y += 2)
        for (int x = 0; x < 520; x += 2)
            labels.insert(m_planner.regionOf(x, y));
    EXPECT_EQ(67600u, labels.size());
    EXPECT_EQ(0u, labels.count(0));
}

TEST_F(HpaPlannerTest, NodeFilesAreCheckedAgainstTheirBytesAndTheGrid)
{
    using N = NavBuilder::NodeRecord;
    using E = NavBuilder::EdgeRecord;
    const std::vector<N> nodes = {{15, 5}, {16, 5}, {15, 5}, {40, 1}, {-1, 0}, {3, 3}};
    const std::vector<E> edges = {{15, 5, 16, 5, 10}, {15, 5, 7, 7, 30}, {3, 3, 15, 5, 120}, {40, 1, 3, 3, 5}};
    struct Case
    {
        const char* what;
        std::vector<char> bytes;
        std::size_t nodes, edges;
        bool logged;
    };
    std::vector<char> cut = nodeFile(nodes, edges, 6, 4);
    cut.pop_back();
    const Case cases[] = {
        {"duplicates, cells outside and dangling edges skipped", nodeFile(nodes, edges, 6, 4), 3, 2, true},
        {"empty counts", nodeFile({}, {}, 0, 0), 0, 0, false},
        {"a byte short of its counts", cut, 0, 0, true},
        {"counts far beyond the bytes", nodeFile(nodes, edges, 0x40000000u, 0x40000000u), 0, 0, true},
        {"shorter than the counts", {1, 0, 0}, 0, 0, true},
    };
    for (const Case& c : cases)
    {
        LineCollector log;
        m_files.put("HpaNodeData/data/two.data", c.bytes);
        draw(blankMap(32, 16), "two", false);
        EXPECT_EQ(c.nodes, m_planner.nodeCount()) << c.what;
        EXPECT_EQ(c.edges, m_planner.edgeCount()) << c.what;
        EXPECT_EQ(2u, m_planner.clusters().size()) << c.what;
        EXPECT_EQ(c.logged, !log.lines.empty()) << c.what;
    }
}

TEST_F(HpaPlannerTest, RoutesThroughTheMazeAreNeighbourStepsOverWalkableCells)
{
    draw(snakeMaze(), "maze", true);
    ASSERT_EQ(10u, m_planner.clusters().size());
    ASSERT_GT(m_planner.nodeCount(), 10u);
    CRoutePlanerT tiles;
    tiles.attach(&m_grid);
    const RoutePoint pairs[][2] = {
        {{1, 1}, {78, 1}},  {{1, 1}, {78, 30}}, {{2, 30}, {78, 30}}, {{50, 25}, {10, 10}},
        {{30, 5}, {33, 5}}, {{39, 25}, {41, 25}}, {{70, 20}, {3, 3}},
    };
    for (const auto& pair : pairs)
    {
        std::vector<RoutePoint> route;
        std::uint8_t cut = 2;
        ASSERT_TRUE(plan(pair[0], pair[1], route, cut)) << pair[0].x << "," << pair[0].y << " to " << pair[1].x << "," << pair[1].y;
        EXPECT_EQ(0, cut);
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(pair[1], route.front());
        EXPECT_EQ(pair[0], route.back());
        EXPECT_TRUE(isStepRoute(route, [this](int x, int y) { return m_planner.isWalkable(x, y, 1); }));
        std::vector<RoutePoint> tileRoute;
        ASSERT_TRUE(tiles.findPath(pair[0].x, pair[0].y, pair[1].x, pair[1].y, tileRoute, 0, 1, 0, nullptr));
        // Never shorter than the best cell route.
        EXPECT_GE(route.size(), tileRoute.size() * 9 / 10);
    }
    // The temporary end nodes are gone again.
    std::size_t inClusters = 0;
    for (const HpaCluster& c : m_planner.clusters())
        inClusters += c.nodes.size();
    EXPECT_EQ(m_planner.nodeCount(), inClusters);
}

TEST_F(HpaPlannerTest, SameClusterSearchesLeaveTheGraphAlone)
{
    draw(snakeMaze(), "maze", true);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    ASSERT_TRUE(plan({2, 2}, {12, 9}, route, cut));
    EXPECT_FALSE(m_planner.usedAbstractGraph());
    EXPECT_EQ((RoutePoint{12, 9}), route.front());
    ASSERT_TRUE(plan({2, 2}, {20, 9}, route, cut));
    EXPECT_TRUE(m_planner.usedAbstractGraph());
}

TEST_F(HpaPlannerTest, SeparateRegionsFailBeforeAnySearch)
{
    std::string text = blankMap(40, 20);
    for (int y = 0; y < 20; ++y)
        text[std::size_t(y * 41 + 20)] = '#';
    draw(text, "halves", true);
    std::vector<RoutePoint> route{{7, 7}};
    std::uint8_t cut = 2;
    EXPECT_FALSE(m_planner.findPath(2, 2, 30, 2, route, 0, 1, 1, &cut));
    EXPECT_FALSE(m_planner.usedAbstractGraph());
    EXPECT_EQ((std::vector<RoutePoint>{{7, 7}}), route);
    EXPECT_EQ(2, cut);
}

TEST_F(HpaPlannerTest, WithoutANodeFileOnlyOneClusterIsSearched)
{
    draw(blankMap(40, 20), "nofile", false);
    EXPECT_EQ(0u, m_planner.nodeCount());
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    EXPECT_TRUE(plan({1, 1}, {14, 14}, route, cut));
    EXPECT_FALSE(plan({1, 1}, {20, 1}, route, cut));
}

TEST_F(HpaPlannerTest, RoutesStopBeforeAStopCellAndListTheGoalFirst)
{
    std::string text = snakeMaze();
    text[std::size_t(3 * 81 + 15)] = '+'; // in the gap between the first two cluster columns
    draw(text, "stop", true);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    ASSERT_TRUE(plan({2, 3}, {25, 3}, route, cut));
    EXPECT_EQ(1, cut);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ((RoutePoint{2, 3}), route.back());
    EXPECT_EQ(14, route.front().x);
    EXPECT_TRUE(isStepRoute(route, [this](int x, int y) { return m_planner.isWalkable(x, y, 1) && !m_planner.isStopCell(x, y); }));
}

TEST_F(HpaPlannerTest, AStartOnAFileNodeKeepsTheNode)
{
    draw(snakeMaze(), "maze", true);
    const std::size_t nodes = m_planner.nodeCount();
    // An entrance of the file: a cell of the first cluster on its border with the second.
    RoutePoint entrance{-1, -1};
    for (const auto& entry : m_planner.clusters()[0].nodes)
        entrance = {entry.second->x, entry.second->y};
    ASSERT_GE(entrance.x, 0);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    ASSERT_TRUE(plan(entrance, {70, 5}, route, cut));
    EXPECT_EQ(entrance, route.back());
    EXPECT_EQ(nodes, m_planner.nodeCount());
    bool found = false;
    for (const auto& entry : m_planner.clusters()[0].nodes)
        found = found || (entry.second->x == entrance.x && entry.second->y == entrance.y);
    EXPECT_TRUE(found);
    ASSERT_TRUE(plan(entrance, {70, 5}, route, cut));
}

TEST_F(HpaPlannerTest, AFailedRefinementIsReportedAsAFailure)
{
    // Two upper clusters walled apart, joined below; the node file claims a door in the wall.
    std::string text = blankMap(32, 32);
    for (int y = 0; y < 16; ++y)
        text[std::size_t(y * 33 + 16)] = '#';
    m_files.put("HpaNodeData/data/liar.data", nodeFile({{15, 5}, {17, 5}}, {{15, 5, 17, 5, 10}}, 2, 1));
    draw(text, "liar", false);
    LineCollector log;
    setSceneLog(nullptr);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    EXPECT_FALSE(plan({2, 5}, {29, 5}, route, cut));
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(log.has("====>>smoothPath()有bug[2]"));
    EXPECT_TRUE(m_planner.cellPath().empty());
}

TEST_F(HpaPlannerTest, GoalsOutsideOrUnreachableFail)
{
    draw(blankMap(40, 20), "blank", false);
    std::vector<RoutePoint> route;
    std::uint8_t cut = 2;
    EXPECT_FALSE(plan({1, 1}, {40, 1}, route, cut, 1));
    EXPECT_FALSE(plan({-1, 1}, {3, 1}, route, cut, 1));
    HpaRoutePlanerT empty;
    EXPECT_FALSE(empty.findPath(0, 0, 1, 1, route, 0, 1, 1, &cut));
}
} // namespace
