// One frame of the display layer (renderOneFrame with the debug text hidden, then shown)
// beside OGRE's bare Root::renderOneFrame, on the same scene of 100 entities, in one run.
// Run under a display (xvfb-run); prints ms per frame and the ratio to the bare frame.
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/render/root/Root.h"
#include "platform/window/NativeWindow.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
Platform::NativeWindow* g_window = nullptr;
Ogre::IDisplayLayer* g_layer = nullptr;

bool startEngine()
{
    char pattern[] = "/tmp/korv_bench_display_XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0)
        return false;
    std::filesystem::create_directories("config");
    std::filesystem::create_directories("log");
    std::ofstream("config/ogre.cfg") << "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\n"
                                        "Full Screen=No\nVSync=No\nVideo Mode=800 x 600\n";
    g_window = new Platform::NativeWindow;
    Platform::NativeWindowParams params;
    params.titleUtf8 = "display layer bench";
    params.width = 800;
    params.height = 600;
    if (!g_window->create(params))
        return false;
    g_window->show();
    const Ogre::DisplayLayerStartInfo info = {static_cast<std::uint32_t>(g_window->nativeHandle()), 859};
    if (!Ogre::createDisplayLayer(Ogre::DISPLAY_LAYER_VERSION, &info, &g_layer, nullptr))
        return false;
    Ogre::Renderer* renderer = Ogre::Renderer::getSingletonPtr();
    Ogre::SceneManager* scene = renderer->getSceneManager();
    scene->setAmbientLight(Ogre::ColourValue(0.6f, 0.6f, 0.6f));
    for (int i = 0; i < 100; ++i)
    {
        Ogre::Entity* cube = scene->createEntity(Ogre::SceneManager::PT_CUBE);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(
            Ogre::Vector3((i % 10 - 5) * 2.0f, (i / 10 - 5) * 2.0f, -40.0f));
        node->setScale(0.01f, 0.01f, 0.01f);
        node->attachObject(cube);
    }
    return true;
}

void BM_DisplayLayerFrame(benchmark::State& state)
{
    Ogre::Renderer* renderer = Ogre::Renderer::getSingletonPtr();
    renderer->showFPS(state.range(0) != 0);
    for (auto _ : state)
        renderer->renderOneFrame();
    renderer->showFPS(false);
}
BENCHMARK(BM_DisplayLayerFrame)->Arg(0)->Arg(1)->ArgName("debugText")->Unit(benchmark::kMillisecond);

void BM_BareOgreFrame(benchmark::State& state)
{
    Ogre::Root* root = Ogre::Ext::Root::getEngineSingletonPtr();
    for (auto _ : state)
        root->renderOneFrame();
}
BENCHMARK(BM_BareOgreFrame)->Unit(benchmark::kMillisecond);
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
    Ogre::destroyDisplayLayer(g_layer);
    delete g_window;
    return 0;
}
