// The route planners and the grid line table beside plain peers on the same work:
// - the tile planner's findPath on a 512 x 512 maze and an open field, and the hierarchical
//   planner's findPath across 30+ clusters, beside an array-indexed A* (binary heap with stale
//   entries, the same 10/14 step costs) on the same start and goal pairs;
// - isLinePassable beside a supercover line walk testing the same kind of steps;
// - a map load (archive read, grid copy, region labels, clusters, edge penalties) of a
//   1024 x 1024 map beside fread and a union-find labelling of the same file.
#include "client/scene/CMapManager.h"
#include "client/scene/CRoutePlanerT.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/IMap.h"
#include "client/scene/PathPointLineHelper.h"
#include "client/scene/SceneGird.h"
#include "navbuilder/NavBuilder.h"
#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace
{
// A maze of random wall pieces, or an open field with a few rocks.
NavBuilder::Picture makeMap(int side, bool maze, unsigned seed)
{
    NavBuilder::Picture p;
    p.width = p.height = std::uint32_t(side);
    p.cells.assign(std::size_t(side) * side, 1);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> place(0, side - 1);
    const int pieces = maze ? side * side / 40 : side * side / 400;
    for (int i = 0; i < pieces; ++i)
    {
        const int x = place(random), y = place(random), length = maze ? 4 + place(random) % 12 : 2;
        const bool across = random() & 1;
        for (int k = 0; k < length; ++k)
        {
            const int cx = across ? x + k : x, cy = across ? y : y + k;
            if (cx < side && cy < side)
                p.cells[std::size_t(cx) + std::size_t(side) * cy] = 0;
        }
    }
    return p;
}

void fillGrid(SceneGird& grid, const NavBuilder::Picture& p)
{
    IMapIOManager* manager = CMapManager::create();
    const MapHeader header{0, p.width, p.height};
    IMap* map = manager->createMap("bench", &header);
    for (std::uint32_t i = 0; i < p.cells.size(); ++i)
        map->setCell(i, &p.cells[i]);
    grid.loadFromMap(map);
    map->release();
    manager->release();
}

// The plain A*: arrays indexed by cell, a heap with stale entries.
class PlainAStar
{
public:
    explicit PlainAStar(const NavBuilder::Picture& p) : m_p(p), m_g(p.cells.size()), m_closed(p.cells.size()) {}

    int find(int sx, int sy, int gx, int gy)
    {
        const int w = int(m_p.width), h = int(m_p.height);
        std::fill(m_g.begin(), m_g.end(), 0xFFFFFFFFu);
        std::fill(m_closed.begin(), m_closed.end(), 0);
        using Entry = std::pair<std::uint32_t, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        auto heuristic = [&](int x, int y) {
            const int dx = std::abs(x - gx), dy = std::abs(y - gy);
            return std::uint32_t(10 * std::max(dx, dy) + 4 * std::min(dx, dy));
        };
        const int start = sx + w * sy, goal = gx + w * gy;
        m_g[std::size_t(start)] = 0;
        open.push({heuristic(sx, sy), start});
        static const int kx[8] = {-1, 0, 1, 0, -1, 1, 1, -1}, ky[8] = {0, -1, 0, 1, -1, 1, -1, 1};
        while (!open.empty())
        {
            const int i = open.top().second;
            open.pop();
            if (m_closed[std::size_t(i)])
                continue;
            if (i == goal)
                return int(m_g[std::size_t(i)]);
            m_closed[std::size_t(i)] = 1;
            const int x = i % w, y = i / w;
            for (int d = 0; d < 8; ++d)
            {
                const int nx = x + kx[d], ny = y + ky[d];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int n = nx + w * ny;
                if (!(m_p.cells[std::size_t(n)] & 1) || m_closed[std::size_t(n)])
                    continue;
                const std::uint32_t g = m_g[std::size_t(i)] + (d < 4 ? 10 : 14);
                if (g < m_g[std::size_t(n)])
                {
                    m_g[std::size_t(n)] = g;
                    open.push({g + heuristic(nx, ny), n});
                }
            }
        }
        return -1;
    }

private:
    const NavBuilder::Picture& m_p;
    std::vector<std::uint32_t> m_g;
    std::vector<std::uint8_t> m_closed;
};

struct Pair
{
    int sx, sy, gx, gy;
};

// Pairs both ends of which are walkable and joined, at least minDistance apart.
std::vector<Pair> makePairs(const NavBuilder::Picture& p, HpaRoutePlanerT& regions, int count, int minDistance, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> place(0, int(p.width) - 1);
    std::vector<Pair> pairs;
    while (int(pairs.size()) < count)
    {
        Pair q{place(random), place(random), place(random), place(random)};
        if (std::abs(q.gx - q.sx) + std::abs(q.gy - q.sy) < minDistance)
            continue;
        const int a = regions.regionOf(q.sx, q.sy), b = regions.regionOf(q.gx, q.gy);
        if (a > 0 && a == b)
            pairs.push_back(q);
    }
    return pairs;
}

class MemoryNodeFile : public Tessel::IResourceGroups
{
public:
    std::string bytes;
    bool resourceExists(const char* path) override { return std::string(path) == "HpaNodeData/data/bench.data"; }
    Tessel::IResourceInputStream* openResource(const char* path) override
    {
        return resourceExists(path) ? Tessel::ResourceInputStream::fromMemory(bytes) : nullptr;
    }
};

struct World
{
    NavBuilder::Picture picture;
    SceneGird grid;
    CRoutePlanerT tiles;
    HpaRoutePlanerT hpa;
    MemoryNodeFile nodeFile;
    std::vector<Pair> shortPairs;
    std::vector<Pair> longPairs;

    World(bool maze)
    {
        picture = makeMap(512, maze, maze ? 11 : 12);
        fillGrid(grid, picture);
        tiles.attach(&grid);
        nodeFile.bytes = [&] {
            const std::vector<char> b = NavBuilder::nodeDataFile(NavBuilder::buildNodeData(picture));
            return std::string(b.begin(), b.end());
        }();
        Tessel::ResourceInputStream::setResourceGroups(&nodeFile);
        hpa.load(&grid, "maps/bench");
        Tessel::ResourceInputStream::setResourceGroups(nullptr);
        shortPairs = makePairs(picture, hpa, 32, 20, 5);
        // 30+ clusters apart: at least 480 cells along the axes.
        longPairs.clear();
        std::mt19937 random(9);
        std::uniform_int_distribution<int> edge(0, 40);
        while (longPairs.size() < 8)
        {
            Pair q{edge(random), edge(random), 511 - edge(random), 511 - edge(random)};
            if (hpa.regionOf(q.sx, q.sy) > 0 && hpa.regionOf(q.sx, q.sy) == hpa.regionOf(q.gx, q.gy))
                longPairs.push_back(q);
        }
    }
};

World& maze()
{
    static World w(true);
    return w;
}
World& field()
{
    static World w(false);
    return w;
}

template <class Planner> void runPlanner(benchmark::State& state, Planner& planner, const std::vector<Pair>& pairs)
{
    std::vector<RoutePoint> route;
    std::size_t i = 0, found = 0;
    for (auto _ : state)
    {
        const Pair& p = pairs[i++ % pairs.size()];
        route.clear();
        std::uint8_t cut = 0;
        found += planner.findPath(p.sx, p.sy, p.gx, p.gy, route, 0, 1, 0, &cut);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["found"] = double(found) / double(i);
}

void runPlain(benchmark::State& state, World& w, const std::vector<Pair>& pairs)
{
    PlainAStar plain(w.picture);
    std::size_t i = 0, found = 0;
    for (auto _ : state)
    {
        const Pair& p = pairs[i++ % pairs.size()];
        found += plain.find(p.sx, p.sy, p.gx, p.gy) >= 0;
    }
    state.counters["found"] = double(found) / double(i);
}

void BM_TileFindPath_Maze(benchmark::State& s) { runPlanner(s, maze().tiles, maze().shortPairs); }
void BM_PlainAStar_Maze(benchmark::State& s) { runPlain(s, maze(), maze().shortPairs); }
void BM_TileFindPath_Field(benchmark::State& s) { runPlanner(s, field().tiles, field().shortPairs); }
void BM_PlainAStar_Field(benchmark::State& s) { runPlain(s, field(), field().shortPairs); }

void BM_HpaFindPath_Across(benchmark::State& s) { runPlanner(s, maze().hpa, maze().longPairs); }
void BM_PlainAStar_Across(benchmark::State& s) { runPlain(s, maze(), maze().longPairs); }

// Steps of the line test: random offsets of up to 19 cells on the maze.
std::vector<Pair> lineSteps()
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> place(20, 490), offset(-19, 19);
    std::vector<Pair> steps(4096);
    for (Pair& p : steps)
    {
        p.sx = place(random);
        p.sy = place(random);
        p.gx = p.sx + offset(random);
        p.gy = p.sy + offset(random);
    }
    return steps;
}

const SceneGird* g_lineGrid = nullptr;
bool blockedCell(std::int32_t x, std::int32_t y, std::int32_t)
{
    return g_lineGrid->isBlocked(x, y);
}

void BM_IsLinePassable(benchmark::State& state)
{
    PathPointLineHelper& table = PathPointLineHelper::instance();
    if (table.radius() != 20)
        table.init(20);
    g_lineGrid = &maze().grid;
    const std::vector<Pair> steps = lineSteps();
    std::size_t i = 0, passable = 0;
    for (auto _ : state)
    {
        const Pair& p = steps[i++ % steps.size()];
        passable += table.isLinePassable(p.sx, p.sy, p.gx, p.gy, 512, blockedCell, 0);
    }
    state.counters["passable"] = double(passable) / double(i);
}

// Every cell a unit-wide line from centre to centre crosses, corners taking both neighbours.
bool supercover(int x0, int y0, int x1, int y1)
{
    int dx = x1 - x0, dy = y1 - y0;
    const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    int x = x0, y = y0;
    for (int ix = 0, iy = 0; ix < dx || iy < dy;)
    {
        const long a = long(1 + 2 * ix) * dy, b = long(1 + 2 * iy) * dx;
        if (a == b)
        {
            if (blockedCell(x + sx, y, 0) || blockedCell(x, y + sy, 0))
                return false;
            x += sx;
            y += sy;
            ++ix;
            ++iy;
        }
        else if (a < b)
        {
            x += sx;
            ++ix;
        }
        else
        {
            y += sy;
            ++iy;
        }
        if (blockedCell(x, y, 0))
            return false;
    }
    return true;
}

void BM_SupercoverLine(benchmark::State& state)
{
    g_lineGrid = &maze().grid;
    const std::vector<Pair> steps = lineSteps();
    std::size_t i = 0, passable = 0;
    for (auto _ : state)
    {
        const Pair& p = steps[i++ % steps.size()];
        passable += supercover(p.sx, p.sy, p.gx, p.gy);
    }
    state.counters["passable"] = double(passable) / double(i);
}

const std::string& bigMapFile()
{
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "korv-bench-route-1024.map").string();
        const std::vector<char> bytes = NavBuilder::mapArchive(makeMap(1024, true, 21));
        std::FILE* f = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return file;
    }();
    return path;
}

void BM_MapLoad_1024(benchmark::State& state)
{
    const std::string& file = bigMapFile();
    IMapIOManager* manager = CMapManager::create();
    for (auto _ : state)
    {
        SceneGird grid;
        HpaRoutePlanerT planner;
        IMap* map = manager->loadMap(file.c_str());
        grid.loadFromMap(map);
        map->release();
        planner.load(&grid, "maps/none");
        benchmark::DoNotOptimize(planner.regionOf(5, 5));
    }
    manager->release();
}

std::uint32_t findRoot(std::vector<std::uint32_t>& parent, std::uint32_t x)
{
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

void BM_FreadUnionFind_1024(benchmark::State& state)
{
    const std::string& file = bigMapFile();
    for (auto _ : state)
    {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        std::uint32_t header[3];
        if (std::fread(header, 4, 3, f) != 3)
            state.SkipWithError("short file");
        const int w = int(header[1]), h = int(header[2]);
        std::vector<std::int32_t> cells(std::size_t(w) * h);
        if (std::fread(cells.data(), 4, cells.size(), f) != cells.size())
            state.SkipWithError("short file");
        std::fclose(f);
        std::vector<std::uint32_t> label(cells.size(), 0), parent{0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const std::size_t i = std::size_t(x) + std::size_t(w) * y;
                if (!(cells[i] & 1))
                    continue;
                std::uint32_t own = 0;
                const int nx[4] = {x - 1, x - 1, x, x + 1}, ny[4] = {y, y - 1, y - 1, y - 1};
                for (int k = 0; k < 4; ++k)
                {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w)
                        continue;
                    const std::uint32_t o = label[std::size_t(nx[k]) + std::size_t(w) * ny[k]];
                    if (!o)
                        continue;
                    if (!own)
                        own = o;
                    else
                    {
                        const std::uint32_t a = findRoot(parent, own), b = findRoot(parent, o);
                        parent[std::max(a, b)] = std::min(a, b);
                    }
                }
                if (!own)
                {
                    own = std::uint32_t(parent.size());
                    parent.push_back(own);
                }
                label[i] = own;
            }
        for (std::uint32_t& l : label)
            if (l)
                l = findRoot(parent, l);
        benchmark::DoNotOptimize(label.data());
    }
}
} // namespace

BENCHMARK(BM_TileFindPath_Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAStar_Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileFindPath_Field)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAStar_Field)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HpaFindPath_Across)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAStar_Across)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IsLinePassable);
BENCHMARK(BM_SupercoverLine);
BENCHMARK(BM_MapLoad_1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreadUnionFind_1024)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
