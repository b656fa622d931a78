// Canvas rectangle sprites drawn through the canvas renderer (vertices transformed and
// refilled into one dynamic buffer every frame, one draw per run of a texture) beside
// OGRE's ManualObject holding the same quads with one section per texture, in the same
// GL window. Runs under a display (xvfb-run): 2k, 5k and 10k quads over 1, 4 and 8
// textures; milliseconds per frame, nanoseconds per vertex and draw calls per frame.
#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
struct GLSetup
{
    std::unique_ptr<Ogre::LogManager> logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::PropertySystem properties;
    Ogre::CanvasSystemPlugin plugin;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Viewport* viewport = nullptr;

    GLSetup()
    {
        logs.reset(new Ogre::LogManager());
        logs->createLog("bench.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
        root->loadPlugin(KORV_OGRE_PLUGIN_DIR "/RenderSystem_GL");
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        root->initialise(false);
        Ogre::NameValuePairList options{{"vsync", "false"}};
        window = root->createRenderWindow("bench", 640, 480, false, &options);
        root->installPlugin(&plugin);
        scene = root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("camera");
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        camera->setOrthoWindow(2, 2);
        camera->setNearClipDistance(0.5f);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(camera);
        node->setPosition(0, 0, 1);
        viewport = window->addViewport(camera);
        const std::string& group = Ogre::Ext::ResourceManagerHelper::getGroup();
        if (!Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(group))
            Ogre::ResourceGroupManager::getSingleton().createResourceGroup(group);
        for (int i = 0; i < 8; ++i)
        {
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
                textureName(i), group, Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_BYTE_RGBA);
            Ogre::Image image(Ogre::PF_BYTE_RGBA, 64, 64);
            image.setTo(Ogre::ColourValue(i / 8.0f, 1, 1, 1));
            texture->getBuffer()->blitFromMemory(image.getPixelBox());
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(textureName(i), group);
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            pass->setLightingEnabled(false);
            pass->setDepthCheckEnabled(false);
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            pass->setCullingMode(Ogre::CULL_NONE);
            pass->createTextureUnitState(textureName(i));
        }
    }
    ~GLSetup()
    {
        root->shutdown();
        root.reset();
    }

    static std::string textureName(int i) { return "bench" + std::to_string(i) + ".png"; }
};

GLSetup& gl()
{
    static GLSetup setup;
    return setup;
}

// The quads of a case: a grid over the view, in runs of one texture each.
struct Quad
{
    float x0, y0, x1, y1;
    int texture;
};

std::vector<Quad> quads(int count, int textures)
{
    std::vector<Quad> result;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float step = 2.0f / side;
    for (int i = 0; i < count; ++i)
    {
        const float x = -1 + (i % side) * step, y = -1 + (i / side) * step;
        result.push_back({x, y, x + step * 0.9f, y + step * 0.9f, i * textures / count});
    }
    return result;
}

void reportFrame(benchmark::State& state, int count)
{
    const Ogre::RenderTarget::FrameStats& stats = gl().window->getStatistics();
    state.counters["draw_calls"] = static_cast<double>(stats.batchCount);
    state.counters["ms_per_frame"] = benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
    state.counters["ns_per_vertex"] = benchmark::Counter(count * 6 * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}

// The canvas manager's renderer (1024 vertices a draw at most) or one of the overlays'
// size (65535).
void drawCanvas(benchmark::State& state, std::uint16_t vertexCapacity)
{
    const int count = static_cast<int>(state.range(0)), textures = static_cast<int>(state.range(1));
    GLSetup& setup = gl();
    Ogre::ICanvas* canvas = Ogre::CanvasManager::getSingletonPtr()->createCanvas(Ogre::TOgreName("bench"), false);
    canvas->setRenderer(new Ogre::DefaultCanvasRenderer(canvas, vertexCapacity, 4096), true);
    canvas->getRenderer()->addViewport(setup.viewport);
    int index = 0;
    char name[32];
    for (const Quad& quad : quads(count, textures))
    {
        std::snprintf(name, sizeof(name), "q%06d", index++);
        canvas->createRectSprite(Ogre::TOgreName(name), Ogre::Vector2(quad.x0, quad.y0), Ogre::Vector2(quad.x1, quad.y1),
                                 Ogre::TOgreName(GLSetup::textureName(quad.texture)), Ogre::Vector2(0, 0),
                                 Ogre::Vector2(1, 1));
    }
    gl().root->renderOneFrame();
    for (auto _ : state)
        gl().root->renderOneFrame();
    reportFrame(state, count);
    Ogre::CanvasManager::getSingletonPtr()->destroyCanvas(canvas);
}

void CanvasSprites(benchmark::State& state)
{
    drawCanvas(state, 1024);
}

void CanvasSpritesOverlaySizedBuffer(benchmark::State& state)
{
    drawCanvas(state, 65535);
}

void ManualObjectQuads(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0)), textures = static_cast<int>(state.range(1));
    Ogre::ManualObject* manual = gl().scene->createManualObject("bench");
    const std::vector<Quad> all = quads(count, textures);
    for (int t = 0; t < textures; ++t)
    {
        manual->begin(GLSetup::textureName(t), Ogre::RenderOperation::OT_TRIANGLE_LIST,
                      Ogre::Ext::ResourceManagerHelper::getGroup());
        for (const Quad& quad : all)
        {
            if (quad.texture != t)
                continue;
            const float corners[6][4] = {{quad.x0, quad.y0, 0, 1}, {quad.x1, quad.y0, 1, 1}, {quad.x1, quad.y1, 1, 0},
                                         {quad.x0, quad.y0, 0, 1}, {quad.x1, quad.y1, 1, 0}, {quad.x0, quad.y1, 0, 0}};
            for (const auto& c : corners)
            {
                manual->position(c[0], c[1], 0);
                manual->colour(Ogre::ColourValue::White);
                manual->textureCoord(c[2], c[3]);
            }
        }
        manual->end();
    }
    gl().scene->getRootSceneNode()->attachObject(manual);
    gl().root->renderOneFrame();
    for (auto _ : state)
        gl().root->renderOneFrame();
    reportFrame(state, count);
    gl().scene->destroyManualObject(manual);
}

void cases(benchmark::internal::Benchmark* bench)
{
    for (int count : {2000, 5000, 10000})
        for (int textures : {1, 4, 8})
            bench->Args({count, textures});
    // The GL driver works beside the calling thread: wall time is the frame's time.
    bench->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(CanvasSprites)->Apply(cases);
BENCHMARK(CanvasSpritesOverlaySizedBuffer)->Apply(cases);
BENCHMARK(ManualObjectQuads)->Apply(cases);
BENCHMARK_MAIN();
