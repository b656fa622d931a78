// A frame of a 2D scene drawn by the scene canvas renderer (layers merged with the 3D
// characters by screen depth) beside the plain canvas renderer (renderer kind 2) on the
// same 1,000 sprites and 20 characters, in one run: ms per frame and batches a frame. Also
// the worst frame while scrolling "Sample.s2d" at top speed, and the time from the load
// call to "场景加载完毕". Run under a display (xvfb-run).
#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "platform/window/NativeWindow.h"

#include <OgreEntity.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace
{
using namespace Ogre;

Platform::NativeWindow* g_window = nullptr;
IDisplayLayer* g_layer = nullptr;
Scene2DOperator* g_operator = nullptr;
const Vector2 kCentre(512, 512);

bool startEngine()
{
    char pattern[] = "/tmp/korv_bench_scene2d_XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0)
        return false;
    std::filesystem::create_directories("config");
    std::filesystem::create_directories("log");
    std::ofstream("config/ogre.cfg") << "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\n"
                                        "Full Screen=No\nVSync=No\nVideo Mode=1024 x 768\n";
    const std::filesystem::path data = KORV_CLIENT_DATA;
    std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
    std::filesystem::create_directory_symlink(data / "media", "media");
    g_window = new Platform::NativeWindow;
    Platform::NativeWindowParams params;
    params.titleUtf8 = "2D scene bench";
    params.width = 1024;
    params.height = 768;
    if (!g_window->create(params))
        return false;
    g_window->show();
    const DisplayLayerStartInfo info = {static_cast<std::uint32_t>(g_window->nativeHandle()), 859};
    if (!createDisplayLayer(DISPLAY_LAYER_VERSION, &info, &g_layer, nullptr))
        return false;
    g_operator = dynamic_cast<Scene2DOperator*>(g_layer->getScene2DOperator());
    return g_operator != nullptr;
}

void load(const char* name)
{
    const float none = std::numeric_limits<float>::max();
    g_operator->loadScene(TOgreName(name), Vector3(none, none, none));
}

void centre(Scene2D& scene, const Vector2& pixel)
{
    IScene2DNavigator* navigator = scene.getNavigator();
    navigator->setPosition(scene.getCoordinate()->pixelToWorld(pixel), nullptr);
}

// 500 sprites on each of two layers and 20 characters around the view's centre.
struct Crowd
{
    std::vector<Entity*> characters;

    void fill(Scene2D& scene, ICanvas& first, ICanvas& second)
    {
        SceneManager* manager = scene.getSceneManager();
        for (int i = 0; i < 1000; ++i)
        {
            ICanvas& canvas = i < 500 ? first : second;
            const Vector2 at(kCentre.x - 480 + float(i * 37 % 960), kCentre.y - 360 + float(i * 53 % 720));
            ISprite* sprite = canvas.createRectSprite(TOgreName("bench" + std::to_string(i)), at, at + Vector2(48, 48),
                                                      TOgreName("SampleTree.png"), Vector2(0, 0), Vector2(1, 1));
            sprite->setZOrder(std::int32_t(at.y));
        }
        for (int i = 0; i < 20; ++i)
        {
            Entity* entity = manager->createEntity(SceneManager::PT_CUBE);
            entity->setMaterialName("SampleCharacter");
            SceneNode* node = manager->getRootSceneNode()->createChildSceneNode();
            const Vector2 ground = scene.getCoordinate()->pixelToWorld(
                Vector2(kCentre.x - 400 + float(i * 41 % 800), kCentre.y - 300 + float(i * 29 % 600)));
            node->setPosition(ground.x, 1.5f, ground.y);
            node->setScale(0.006f, 0.03f, 0.006f);
            node->attachObject(entity);
            characters.push_back(entity);
        }
    }
    void clear(Scene2D& scene, ICanvas& first, ICanvas& second)
    {
        for (int i = 0; i < 1000; ++i)
            (i < 500 ? first : second).destroySprite(TOgreName("bench" + std::to_string(i)));
        for (Entity* entity : characters)
        {
            SceneNode* node = entity->getParentSceneNode();
            scene.getSceneManager()->destroyEntity(entity);
            scene.getSceneManager()->destroySceneNode(node);
        }
        characters.clear();
    }
};

void frames(benchmark::State& state)
{
    RenderSystem* system = Root::getSingleton().getRenderSystem();
    std::size_t batches = 0;
    for (auto _ : state)
    {
        g_layer->getRenderer()->renderOneFrame();
        batches += system->_getBatchCount();
    }
    state.counters["batches"] = benchmark::Counter(double(batches) / double(std::max<std::int64_t>(state.iterations(), 1)));
}

// Kind 1: "props" (merged with the object layer "ground") and "near", characters between.
void BM_SceneCanvasRenderer(benchmark::State& state)
{
    load("Blank.s2d");
    Scene2D& scene = *g_operator->getScene();
    ILayerManager& layers = *scene.getLayerManager();
    ICanvas& props = *layers.getLayer(TOgreName("props"))->getCanvas();
    ICanvas& near = *layers.getLayer(TOgreName("near"))->getCanvas();
    centre(scene, kCentre);
    Crowd crowd;
    crowd.fill(scene, props, near);
    frames(state);
    crowd.clear(scene, props, near);
    g_operator->unloadScene();
}
BENCHMARK(BM_SceneCanvasRenderer)->Unit(benchmark::kMillisecond);

// Kind 2: the plain renderer draws its one layer canvas; OGRE's queue draws the characters.
void BM_PlainCanvasRenderer(benchmark::State& state)
{
    load("Blank.s2d");
    Scene2D& scene = *g_operator->getScene();
    scene.SetRenderer(Scene2D::RENDERER_CANVAS);
    scene.getCanvasRenderer()->addCamera(g_layer->getCamera());
    ICanvas& canvas = *scene.getCanvasRenderer()->getCanvas();
    centre(scene, kCentre);
    Crowd crowd;
    crowd.fill(scene, canvas, canvas);
    frames(state);
    crowd.clear(scene, canvas, canvas);
    g_operator->unloadScene();
}
BENCHMARK(BM_PlainCanvasRenderer)->Unit(benchmark::kMillisecond);

// Across "Sample.s2d" and back at the navigator's top speed, objects loading in the background.
void BM_ScrollSample(benchmark::State& state)
{
    load("Sample.s2d");
    Scene2D& scene = *g_operator->getScene();
    IScene2DNavigator* navigator = scene.getNavigator();
    navigator->setSpeed(100000);
    centre(scene, Vector2(600, 600));
    double worst = 0;
    int step = 0;
    for (auto _ : state)
    {
        const float t = float(step++ % 120) / 60.0f;
        const float along = 600 + 2800 * (t < 1 ? t : 2 - t);
        navigator->setTarget(scene.getCoordinate()->pixelToWorld(Vector2(along, along)), nullptr);
        const auto start = std::chrono::steady_clock::now();
        g_layer->getRenderer()->renderOneFrame();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worst;
    g_operator->unloadScene();
}
BENCHMARK(BM_ScrollSample)->Unit(benchmark::kMillisecond)->Iterations(600);

// From the load call to "场景加载完毕" (the scene unloaded between runs, not timed).
void BM_LoadSample(benchmark::State& state)
{
    for (auto _ : state)
    {
        load("Sample.s2d");
        state.PauseTiming();
        g_operator->unloadScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSample)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!startEngine())
    {
        std::fprintf(stderr, "cannot start the display layer (is there a display?)\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    destroyDisplayLayer(g_layer);
    delete g_window;
    return 0;
}
