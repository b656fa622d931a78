// A drawing of map 1001 by a scene render-to-texture target (its own instance of the map
// in its own scene manager, listener steps around the drawing) beside a bare OGRE render
// texture of the same size drawn through the same camera, in one run: ms a drawing and the
// ratio of the two. Run under a display (xvfb-run).
#include "engine/display/facade/DisplayLayerStart.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/rtt/RTTWrapper.h"
#include "engine/display/rtt/SceneRTT.h"
#include "engine/display/rtt/SceneRTTImpl.h"
#include "platform/window/NativeWindow.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
using namespace Ogre;

Platform::NativeWindow* g_window = nullptr;
IDisplayLayer* g_layer = nullptr;
SceneRTTImpl* g_target = nullptr;
const TOgreName kMap("SampleTown.s2d");

bool startEngine()
{
    char pattern[] = "/tmp/korv_bench_scene_rtt_XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0)
        return false;
    std::filesystem::create_directories("config");
    std::filesystem::create_directories("log");
    std::ofstream("config/ogre.cfg") << "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\n"
                                        "Full Screen=No\nVSync=No\nVideo Mode=640 x 480\n";
    const std::filesystem::path data = KORV_CLIENT_DATA;
    std::filesystem::copy_file(data / "config/resources.cfg", "config/resources.cfg");
    std::filesystem::create_directory_symlink(data / "media", "media");
    g_window = new Platform::NativeWindow;
    Platform::NativeWindowParams params;
    params.titleUtf8 = "scene RTT bench";
    params.width = 640;
    params.height = 480;
    if (!g_window->create(params))
        return false;
    g_window->show();
    const DisplayLayerStartInfo info = {static_cast<std::uint32_t>(g_window->nativeHandle()), 859};
    if (!createDisplayLayer(DISPLAY_LAYER_VERSION, &info, &g_layer, nullptr))
        return false;
    auto* op = dynamic_cast<Scene2DOperator*>(g_layer->getScene2DOperator());
    if (!op)
        return false;
    op->loadScene(kMap, Vector3(30.5f, 0, 20.5f));
    g_target = g_layer->getRTTWrapper()->createSceneRTT(256, 256, ColourValue::Black);
    g_target->loadScene2D(kMap);
    return g_target->getTarget()->isMapShown();
}

void BM_SceneRTT(benchmark::State& state)
{
    SceneRTT& target = *g_target->getTarget();
    for (auto _ : state)
        target.RTT::update();
}
BENCHMARK(BM_SceneRTT)->Unit(benchmark::kMillisecond);

// The peer: a render texture of OGRE's own with one viewport on the target's camera.
void BM_BareRenderTexture(benchmark::State& state)
{
    TexturePtr texture = TextureManager::getSingleton().createManual(
        "BareRTT", RGN_DEFAULT, TEX_TYPE_2D, 256, 256, 0, PF_R8G8B8A8, TU_RENDERTARGET);
    RenderTexture* target = texture->getBuffer()->getRenderTarget();
    target->setAutoUpdated(false);
    target->addViewport(g_target->getCamera())->setOverlaysEnabled(false);
    for (auto _ : state)
        target->update(true);
    target->removeAllViewports();
    TextureManager::getSingleton().remove(texture);
}
BENCHMARK(BM_BareRenderTexture)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!startEngine())
    {
        std::fprintf(stderr, "cannot start the display layer on map 1001 (is there a display?)\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    g_layer->getRTTWrapper()->destroyRTT(g_target);
    destroyDisplayLayer(g_layer);
    delete g_window;
    return 0;
}
