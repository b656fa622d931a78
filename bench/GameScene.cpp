// The game scene beside plain peers on a generated 1024 x 1024 map:
// - the block mask read in one pass under one TileMutex lock beside a bare row-major copy of
//   the same cells under one lock;
// - a hierarchical plan through the scene (its scene lock included) beside the same plan on a
//   planner of its own.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/core/world3d/GameScene.h"
#include "client/scene/CMapManager.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/TileMutex.h"
#include "navbuilder/NavBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace
{
const int kSide = 1024;

// Open ground with short walls and a few archive-blocked cells.
NavBuilder::Picture makeMap()
{
    NavBuilder::Picture p;
    p.width = p.height = kSide;
    p.cells.assign(std::size_t(kSide) * kSide, 0x1);
    std::mt19937 random(7);
    for (int i = 0; i < 4000; ++i)
    {
        const int x = int(random() % (kSide - 8)), y = int(random() % kSide);
        for (int k = 0; k < 8; ++k)
            p.cells[std::size_t(x + k) + std::size_t(kSide) * y] = (i % 4 == 0) ? 0x21 : 0;
    }
    return p;
}

struct World
{
    World()
    {
        const NavBuilder::Picture picture = makeMap();
        dir = std::filesystem::temp_directory_path() / "korv-bench-gamescene";
        std::filesystem::create_directories(dir / "HpaNodeData" / "data");
        const std::vector<char> archive = NavBuilder::mapArchive(picture);
        std::ofstream(dir / "big", std::ios::binary).write(archive.data(), std::streamsize(archive.size()));
        const std::vector<char> nodes = NavBuilder::nodeDataFile(NavBuilder::buildNodeData(picture));
        std::ofstream(dir / "HpaNodeData" / "data" / "big.data", std::ios::binary)
            .write(nodes.data(), std::streamsize(nodes.size()));
        std::filesystem::current_path(dir);
        manager = CMapManager::create();
        provider.services().mapManager = manager;
        scene.loadScene("big");
        direct.load(scene.getGrid(), "big");
    }
    ~World()
    {
        manager->release();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    GlobalProvider provider;
    GameScene scene{provider};
    HpaRoutePlanerT direct;
    CMapManager* manager = nullptr;
};

World& world()
{
    static World w;
    return w;
}

void BM_SceneBlockMask(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.scene.buildBlockMask());
}
BENCHMARK(BM_SceneBlockMask)->Unit(benchmark::kMillisecond);

void BM_RowMajorCopyUnderOneLock(benchmark::State& state)
{
    World& w = world();
    const std::vector<std::int32_t>& cells = w.scene.getGrid()->getCells();
    for (auto _ : state)
    {
        std::vector<std::uint8_t> mask(cells.size());
        TileMutex::instance().lock();
        for (std::size_t i = 0; i < cells.size(); ++i)
            mask[i] = (cells[i] & 0x70) ? 15 : 0;
        TileMutex::instance().unlock();
        benchmark::DoNotOptimize(mask);
    }
}
BENCHMARK(BM_RowMajorCopyUnderOneLock)->Unit(benchmark::kMillisecond);

void BM_ScenePlan(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state)
    {
        std::vector<RoutePoint> route;
        std::uint8_t cut = 0;
        benchmark::DoNotOptimize(w.scene.findHpaPath(10, 10, kSide - 10, kSide - 10, route, 1000, 1, 1, &cut));
    }
}
BENCHMARK(BM_ScenePlan)->Unit(benchmark::kMillisecond);

void BM_DirectPlan(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state)
    {
        std::vector<RoutePoint> route;
        std::uint8_t cut = 0;
        benchmark::DoNotOptimize(w.direct.findPath(10, 10, kSide - 10, kSide - 10, route, 1000, 1, 1, &cut));
    }
}
BENCHMARK(BM_DirectPlan)->Unit(benchmark::kMillisecond);
} // namespace
