// Colour-id picking beside OGRE's ray query on the same scene: 100 and 1,000 cubes with
// an owner each, seen by one camera in a GL window (run under xvfb-run). The point query
// draws a 2 x 2 target, the rectangle query the whole view into 16 x 16; the ray query
// tests bounding boxes only. Microseconds per query; compare the rows for the ratio.
#include "engine/core/object/OgreObject.h"
#include "engine/render/hittest/ColourIDHitTest.h"
#include "engine/render/hittest/HitTestOwner.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneManagerFactory.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreViewport.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct GLSetup
{
    std::unique_ptr<Ogre::LogManager> logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::Ext::SceneManagerFactory factory;
    Ogre::RenderWindow* window = nullptr;
    std::unique_ptr<Ogre::ColourIDHitTest> hitTest;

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
        root->addSceneManagerFactory(&factory);
        hitTest.reset(new Ogre::ColourIDHitTest);
        hitTest->useSmallRectTexture();
    }
    ~GLSetup()
    {
        hitTest.reset();
        root.reset();
    }
};

GLSetup& gl()
{
    static GLSetup setup;
    return setup;
}

// A grid of cubes filling the view, each with its own owner.
struct CubeScene
{
    Ogre::SceneManager* scene = nullptr;
    Ogre::Viewport* viewport = nullptr;
    std::vector<std::unique_ptr<Ogre::OgreObject>> owners;

    explicit CubeScene(int count)
    {
        GLSetup& setup = gl();
        scene = setup.root->createSceneManager(Ogre::Ext::SceneManager::TYPE_NAME);
        Ogre::Camera* camera = scene->createCamera("camera");
        camera->setNearClipDistance(1);
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(camera);
        const int side = int(std::ceil(std::sqrt(double(count))));
        eye->setPosition(0, 0, float(side) * 150.0f);
        viewport = setup.window->addViewport(camera);
        for (int i = 0; i < count; ++i)
        {
            Ogre::Entity* cube = scene->createEntity(Ogre::SceneManager::PT_CUBE);
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
            node->attachObject(cube);
            node->setPosition(float(i % side - side / 2) * 120.0f, float(i / side - side / 2) * 120.0f, 0);
            owners.emplace_back(new Ogre::OgreObject);
            Ogre::HitTestOwner::set(*cube, owners.back().get());
        }
        setup.root->renderOneFrame();
    }
    ~CubeScene()
    {
        gl().window->removeAllViewports();
        gl().root->destroySceneManager(scene);
    }
};

void BM_ColourIdPoint(benchmark::State& state)
{
    CubeScene cubes(int(state.range(0)));
    std::size_t hits = 0;
    for (auto _ : state)
        hits += gl().hitTest->hitTestPoint(cubes.viewport, 0.5f, 0.5f) != nullptr;
    state.counters["hit"] = double(hits) / double(state.iterations());
}

void BM_ColourIdRect(benchmark::State& state)
{
    CubeScene cubes(int(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state)
        found += gl().hitTest->hitTestRect(cubes.viewport, Ogre::ColourIDHitTest::Rect{0, 0, 1, 1}).size();
    state.counters["objects"] = double(found) / double(state.iterations());
}

void BM_OgreRayQuery(benchmark::State& state)
{
    CubeScene cubes(int(state.range(0)));
    Ogre::Camera* camera = cubes.viewport->getCamera();
    Ogre::RaySceneQuery* query = cubes.scene->createRayQuery(camera->getCameraToViewportRay(0.5f, 0.5f));
    query->setSortByDistance(true, 1);
    std::size_t hits = 0;
    for (auto _ : state)
    {
        query->setRay(camera->getCameraToViewportRay(0.5f, 0.5f));
        hits += query->execute().size();
    }
    cubes.scene->destroyQuery(query);
    state.counters["hit"] = double(hits) / double(state.iterations());
}
} // namespace

BENCHMARK(BM_ColourIdPoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColourIdRect)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OgreRayQuery)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
