// The layer's range query: 10,000 and 50,000 object boxes in a 2D layer's quadtree, the
// load rectangle of a 1024 x 768 view (grown by half a view on every side) asked for
// the boxes it touches every frame, with the camera still and moving. Peer: a scan of
// every box against the same rectangle.
#include "engine/scene2d/quadtree/TQuadTreeSceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
using Ogre::AxisAlignedBox2D;

struct Item
{
    AxisAlignedBox2D bounds;
    const AxisAlignedBox2D& getBounds() const { return bounds; }
};

using Manager = Ogre::QT::TQuadTreeSceneManager<Item>;

const float kWorld = 16384;      // layer of 32 x 32 tiles of 512 pixels
const float kLoadW = 1024 * 2;   // view plus half a view each side
const float kLoadH = 768 * 2;

std::vector<Item> makeItems(int count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, kWorld);
    std::uniform_real_distribution<float> size(16, 400);
    std::vector<Item> items(count);
    for (Item& item : items)
    {
        const float x = place(random), y = place(random);
        item.bounds.setExtents(x, y, x + size(random), y + size(random));
    }
    return items;
}

// The load rectangle of frame n: still at the world's centre or panning diagonally.
AxisAlignedBox2D loadRect(std::int64_t frame, bool moving)
{
    float cx = kWorld / 2, cy = kWorld / 2;
    if (moving)
    {
        const float step = static_cast<float>(frame % 2000) * 6;
        cx = 2000 + step;
        cy = 2000 + step;
    }
    return AxisAlignedBox2D(cx - kLoadW / 2, cy - kLoadH / 2, cx + kLoadW / 2, cy + kLoadH / 2);
}

void QuadTree(benchmark::State& state)
{
    std::vector<Item> items = makeItems(static_cast<int>(state.range(0)));
    Manager manager;
    manager.init(AxisAlignedBox2D(0, 0, kWorld, kWorld), 8);
    std::vector<Manager::Node*> nodes;
    for (Item& item : items)
        nodes.push_back(manager.createSceneNode(&item));
    manager._updateSceneGraph();
    std::int64_t frame = 0;
    std::size_t found = 0;
    for (auto _ : state)
    {
        Manager::NodeList list;
        manager.findNodes(loadRect(frame++, state.range(1) != 0), list);
        found = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["found"] = static_cast<double>(found);
    for (Manager::Node* node : nodes)
        manager.destroySceneNode(node);
}

void BruteForce(benchmark::State& state)
{
    std::vector<Item> items = makeItems(static_cast<int>(state.range(0)));
    std::int64_t frame = 0;
    std::size_t found = 0;
    for (auto _ : state)
    {
        std::vector<const Item*> list;
        const AxisAlignedBox2D rect = loadRect(frame++, state.range(1) != 0);
        for (const Item& item : items)
            if (rect.intersects(item.bounds))
                list.push_back(&item);
        found = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["found"] = static_cast<double>(found);
}

void args(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"nodes", "moving"})->Unit(benchmark::kMicrosecond);
    for (int nodes : {10000, 50000})
        for (int moving : {0, 1})
            bench->Args({nodes, moving});
}
} // namespace

BENCHMARK(QuadTree)->Apply(args);
BENCHMARK(BruteForce)->Apply(args);
BENCHMARK_MAIN();
