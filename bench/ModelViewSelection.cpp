// The model-view manager's per-frame display selection (frustum test and stable sort by
// distance) for 200, 1,000 and 5,000 views with a budget of 50, beside the same views
// with no budget; and one transform notification walking 20 listeners. Times are per
// frame; compare the budgeted and unlimited rows of the same count for the ratio.
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMovableObject.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
struct BoxObject : Ogre::MovableObject
{
    explicit BoxObject(const Ogre::String& name)
        : MovableObject(name), box(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1))
    {
    }
    const Ogre::String& getMovableType() const override
    {
        static const Ogre::String type = "BenchBox";
        return type;
    }
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return box; }
    Ogre::Real getBoundingRadius() const override { return 2.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    Ogre::AxisAlignedBox box;
};

struct Engine
{
    Engine() : root("", "", "")
    {
        buffers.reset(new Ogre::DefaultHardwareBufferManager);
        Ogre::MaterialManager::getSingleton().initialise();
    }
    Ogre::Root root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers;
};

Engine& engine()
{
    static Engine instance;
    return instance;
}

// A crowd in front of a camera at the origin, about half of it inside the view.
struct Crowd
{
    explicit Crowd(int count)
    {
        engine();
        scene = Ogre::Root::getSingleton().createSceneManager();
        manager.setSceneManager(scene);
        manager.initialise();
        camera = scene->createCamera("eye");
        camera->setNearClipDistance(1);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        manager.setSelectionCamera(camera);
        manager.setMainManager(true);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-200.0f, 200.0f);
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "crowd" + std::to_string(i);
            Ogre::ModelView* view = manager.createModelView(Ogre::TOgreName(name));
            view->setPosition(Ogre::Vector3(spread(random), 0, spread(random)));
            boxes.push_back(std::make_unique<BoxObject>(name));
            view->getDisplayNode()->attachObject(boxes.back().get());
            if (i == 0)
                manager.setMainRoleView(view);
        }
        scene->getRootSceneNode()->_update(true, false);
    }
    ~Crowd()
    {
        manager.shutdown();
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    std::vector<std::unique_ptr<BoxObject>> boxes;
    Ogre::ModelViewManager manager;
    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
};

void runSelection(benchmark::State& state, std::uint32_t maxShown)
{
    Crowd crowd(static_cast<int>(state.range(0)));
    crowd.manager.setMaxShown(maxShown);
    for (auto _ : state)
        crowd.manager.update(0.016f);
    state.counters["shown"] = crowd.manager.getShownCount();
}

void BM_DisplaySelectionBudget50(benchmark::State& state)
{
    runSelection(state, 50);
}

void BM_DisplaySelectionUnlimited(benchmark::State& state)
{
    runSelection(state, 0xFFFFFFFFu);
}

struct CountingListener : Ogre::IModelView::Listener
{
    void onPositionChanged() override { ++count; }
    std::int64_t count = 0;
};

void BM_TwentyListenerNotification(benchmark::State& state)
{
    Crowd crowd(1);
    Ogre::ModelView* view = crowd.manager.getModelView(Ogre::TOgreName("crowd0"));
    std::vector<CountingListener> listeners(20);
    for (std::size_t i = 0; i < listeners.size(); ++i)
        view->addListener(&listeners[i], "listener" + std::to_string(i));
    float x = 0.0f;
    for (auto _ : state)
    {
        x += 0.01f;
        view->setPosition(Ogre::Vector3(x, 0, 0));
        view->update(0.016f);
    }
    benchmark::DoNotOptimize(listeners[0].count);
}
} // namespace

BENCHMARK(BM_DisplaySelectionBudget50)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplaySelectionUnlimited)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyListenerNotification)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
