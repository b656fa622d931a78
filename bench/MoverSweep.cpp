// The sphere mover (ellipsoid sweeps, slides and push-out) beside the point mover (one
// downward ray) on the same 10,000-triangle rolling ground and the same walking path.
#include "../engine/collision/tests/TriangleWorld.h"

#include "engine/display/motion/PointMoverController.h"
#include "engine/display/motion/SphereMoverController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
const int kColumns = 100; // 100 x 50 quads: 10,000 triangles
const int kRows = 50;
const float kCell = 1.0f;

float groundHeight(float x, float z)
{
    return 0.3f * std::sin(x * 0.4f) + 0.2f * std::cos(z * 0.5f);
}

CollisionTest::TriangleWorld& ground()
{
    static std::unique_ptr<CollisionTest::TriangleWorld> world;
    if (!world)
    {
        world.reset(new CollisionTest::TriangleWorld);
        std::vector<Ogre::Vector3> corners;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
            {
                auto at = [](int cc, int rr) {
                    const float x = cc * kCell, z = rr * kCell;
                    return Ogre::Vector3(x, groundHeight(x, z), z);
                };
                const Ogre::Vector3 a = at(c, r), b = at(c + 1, r), d = at(c, r + 1), e = at(c + 1, r + 1);
                // Facing up: (d - a) x (b - a) points along +y.
                corners.insert(corners.end(), {a, d, b, b, d, e});
            }
        world->addTriangles(corners);
    }
    return *world;
}

template <class Mover> void walkPath(benchmark::State& state)
{
    CollisionTest::TriangleWorld& world = ground();
    Mover mover;
    Ogre::MoverState moverState;
    moverState.collisionWorld = &world;
    moverState.acceleration = Ogre::DirectedMagnitude(0, -1, 0, 9.80665f);
    moverState.moveDirection = Ogre::Vector3(1, 0, 0.3f).normalisedCopy();
    moverState.moveSpeed = 5.0f;
    Ogre::MoverResult result;
    const Ogre::Vector3 start(2, 1, 10);
    moverState.position = start;
    world.trianglesTested = 0;
    std::int64_t moves = 0;
    for (auto _ : state)
    {
        mover.move(1.0f / 60, moverState, result);
        moverState.position = result.position;
        if (moverState.position.x > kColumns * kCell - 5)
            moverState.position = start;
        benchmark::DoNotOptimize(result.position);
        ++moves;
    }
    state.SetItemsProcessed(moves);
    // Seconds per million moves: microseconds per move.
    state.counters["us_per_move"] =
        benchmark::Counter(static_cast<double>(moves) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["triangles_per_s"] =
        benchmark::Counter(static_cast<double>(world.trianglesTested), benchmark::Counter::kIsRate);
}

void BM_PointMover(benchmark::State& state)
{
    walkPath<Ogre::PointMoverController>(state);
}
void BM_SphereMover(benchmark::State& state)
{
    walkPath<Ogre::SphereMoverController>(state);
}
} // namespace

BENCHMARK(BM_PointMover);
BENCHMARK(BM_SphereMover);
BENCHMARK_MAIN();
