// Every layer's range update in one frame: 10,000 and 50,000 objects spread over the four
// layers of a scene (parallax 0.5, 1, 1, 1.2), the load rectangle of a 1024 x 768 view
// grown by half a view on every side, the camera still and moving. The update finds the
// nodes through the layer's quadtree and sorts them into newcomers and leavers. Peer: a
// scan of every node's box against each layer's load rectangle.
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
using Ogre::AxisAlignedBox2D;
using Ogre::Vector2;

const float kWorld = 16384; // 32 x 32 tiles of 512 pixels
const Vector2 kView(1024, 768);
const Vector2 kLoad(2048, 1536);
const float kParallax[] = {0.5f, 1.0f, 1.0f, 1.2f};

class BenchScene : public Ogre::IScene2D
{
public:
    Ogre::SceneManager* getSceneManager() const override { return nullptr; }
    Ogre::Coordinate2D* getCoordinate() const override { return nullptr; }
    Vector2 getPixelSize() const override { return Vector2(kWorld, kWorld); }
    Ogre::StaticBlock* getExtentBlock() const override { return nullptr; }
    Ogre::StaticBlock* getStaticBlock() const override { return nullptr; }
    Ogre::ICameraAreaManager* getCameraAreaManager() const override { return nullptr; }
    Ogre::ILayerManager* getLayerManager() const override { return nullptr; }
    Ogre::IScene2DNavigator* getNavigator() const override { return nullptr; }
    Ogre::ICanvasRenderer* getCanvasRenderer() const override { return nullptr; }
    void addStandAnimation(Ogre::MovableObject*) override {}
    void removeStandAnimation(Ogre::MovableObject*) override {}
    Ogre::DataStreamPtr openFile(const std::string&) override { return Ogre::DataStreamPtr(); }
    void closeFile(const std::string&) override {}
};

// The layers of a scene with their nodes; node boxes are random within the world.
struct Scene
{
    explicit Scene(int count) : manager(&scene)
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0, kWorld);
        std::uniform_real_distribution<float> size(16, 400);
        for (int i = 0; i < 4; ++i)
        {
            layers.push_back(new Ogre::Layer(Ogre::TOgreName("layer" + std::to_string(i)), &manager));
            layers.back()->setParallaxFactor(Vector2(kParallax[i], kParallax[i]));
        }
        for (int i = 0; i < count; ++i)
        {
            auto* node = new Ogre::Scene2DObjectNode(&scene);
            const float x = place(random), y = place(random);
            node->setBounds(AxisAlignedBox2D(x, y, x + size(random), y + size(random)));
            layers[i % 4]->addObject(node);
        }
        for (Ogre::Layer* layer : layers)
            layer->getQuadTree()._updateSceneGraph();
    }
    ~Scene()
    {
        for (Ogre::Layer* layer : layers)
            delete layer;
    }

    BenchScene scene;
    Ogre::LayerManager manager;
    std::vector<Ogre::Layer*> layers;
};

// The camera of frame n: still at the world's centre or panning diagonally.
Vector2 camera(std::int64_t frame, bool moving)
{
    if (!moving)
        return Vector2(kWorld / 2, kWorld / 2);
    const float step = static_cast<float>(frame % 2000) * 6;
    return Vector2(2000 + step, 2000 + step);
}

Vector2 layerCentre(const Ogre::ILayer& layer, const Vector2& position)
{
    return (position - layer.getOffset()) * layer.getParallaxFactor() + layer.getOffset();
}

void UpdateRange(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    const bool moving = state.range(1) != 0;
    std::int64_t frame = 0;
    std::size_t inRange = 0;
    for (auto _ : state)
    {
        const Vector2 position = camera(frame++, moving);
        inRange = 0;
        for (Ogre::Layer* layer : scene.layers)
        {
            layer->updateRange(layerCentre(*layer, position), kView, kLoad, false, nullptr);
            inRange += layer->getNodesInRange().size();
        }
    }
    state.counters["inRange"] = static_cast<double>(inRange);
}

void BruteForce(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    const bool moving = state.range(1) != 0;
    std::int64_t frame = 0;
    std::size_t inRange = 0;
    for (auto _ : state)
    {
        const Vector2 position = camera(frame++, moving);
        inRange = 0;
        for (Ogre::Layer* layer : scene.layers)
        {
            const Vector2 centre = layerCentre(*layer, position);
            const AxisAlignedBox2D rect(centre - kLoad * 0.5f, centre + kLoad * 0.5f);
            std::vector<Ogre::Scene2DObjectNode*> found;
            for (Ogre::Scene2DObjectNode* node : layer->getObjects())
                if (rect.intersects(node->getBounds()))
                    found.push_back(node);
            inRange += found.size();
            benchmark::DoNotOptimize(found);
        }
    }
    state.counters["inRange"] = static_cast<double>(inRange);
}

void args(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"nodes", "moving"})->Unit(benchmark::kMicrosecond);
    for (int nodes : {10000, 50000})
        for (int moving : {0, 1})
            bench->Args({nodes, moving});
}
} // namespace

BENCHMARK(UpdateRange)->Apply(args);
BENCHMARK(BruteForce)->Apply(args);
BENCHMARK_MAIN();
