// Scene-object trees: 100 trees of 30 objects (a root, 5 groups of 5 leaves; leaves of
// two groups compete under one key). Main-thread time from the asynchronous requests to
// the last tree's finishing notification (one worker) beside loadTreeSync of the same
// trees (wall time; CPU is the main thread's, spinning on the responses); the
// exclusivity pass beside a plain walk that gathers the same objects.
#include "../engine/sceneobjects/tests/SceneObjectTestSupport.h"
#include "engine/render/workqueue/DefaultWorkQueue.h"
#include "engine/sceneobjects/EObjectExclusiveCalculator.h"
#include "engine/sceneobjects/EThreadingObjectManager.h"

#include <OgreLogManager.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);

using namespace SceneObjectTest;
using Ogre::EObject;

namespace
{
const int kTrees = 100;

// A listener belongs to one object: one per tree, all counting into one total.
struct Done : EObject::Listener
{
    int* finished = nullptr;
    void onProcessResponse(Ogre::IEObject*) override { ++*finished; }
};

// The test classes write down their steps: emptied outside the timed part.
void clearSteps(benchmark::State& state)
{
    state.PauseTiming();
    stepLog().clear();
    state.ResumeTiming();
}

struct Forest
{
    Forest() : done(kTrees)
    {
        for (int t = 0; t < kTrees; ++t)
        {
            TestGroup* root = make<TestGroup>("root");
            owned.push_back(root);
            for (int g = 0; g < 5; ++g)
            {
                TestGroup* group = make<TestGroup>("group");
                owned.push_back(group);
                root->addChild(group);
                for (int l = 0; l < 5; ++l)
                {
                    TestLeaf* leaf = g < 2 ? make<TestLeaf>("leaf", "K", g) : make<TestLeaf>("leaf");
                    owned.push_back(leaf);
                    group->addChild(leaf);
                }
            }
            root->setFlagInTree(EObject::Template, false);
            done[roots.size()].finished = &finished;
            root->addListener(&done[roots.size()]);
            roots.push_back(root);
        }
    }
    ~Forest()
    {
        for (EObject* object : owned)
            delete object;
    }
    std::vector<EObject*> roots;
    std::vector<EObject*> owned;
    std::vector<Done> done;
    int finished = 0;
};

struct Setup
{
    Setup()
    {
        log.createLog("bench.log", true, false, true);
        log.setLogDetail(Ogre::LL_LOW);
    }
    Ogre::LogManager log;
    TestFactories factories;
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void BM_AsyncLoad(benchmark::State& state)
{
    setup();
    Ogre::Ext::DefaultWorkQueue queue;
    queue.setWorkerThreadCount(1);
    queue.startup();
    Ogre::EThreadingObjectManager manager(queue);
    Forest forest;
    for (auto _ : state)
    {
        clearSteps(state);
        forest.finished = 0;
        for (EObject* root : forest.roots)
            root->requestLoad(true, 60);
        manager.frameStarted(Ogre::FrameEvent());
        while (forest.finished < kTrees)
        {
            queue.processResponses();
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kTrees);
}
BENCHMARK(BM_AsyncLoad)->Unit(benchmark::kMillisecond);

void BM_SyncLoad(benchmark::State& state)
{
    setup();
    Forest forest;
    for (auto _ : state)
    {
        clearSteps(state);
        for (EObject* root : forest.roots)
            root->loadTreeSync();
    }
    state.SetItemsProcessed(state.iterations() * kTrees);
}
BENCHMARK(BM_SyncLoad)->Unit(benchmark::kMillisecond);

void BM_ExclusivityPass(benchmark::State& state)
{
    setup();
    Forest forest;
    for (auto _ : state)
        for (EObject* root : forest.roots)
            Ogre::EObjectExclusiveCalculator().calculate(root);
    state.SetItemsProcessed(state.iterations() * kTrees);
}
BENCHMARK(BM_ExclusivityPass)->Unit(benchmark::kMicrosecond);

void BM_PlainWalk(benchmark::State& state)
{
    setup();
    Forest forest;
    struct Gather : EObject::Visitor
    {
        std::vector<EObject*> out;
        bool visit(EObject* object, int) override
        {
            if (object->testFlag(EObject::Enabled))
                out.push_back(object);
            return true;
        }
    };
    for (auto _ : state)
        for (EObject* root : forest.roots)
        {
            Gather gather;
            root->accept(&gather);
            benchmark::DoNotOptimize(gather.out.data());
        }
    state.SetItemsProcessed(state.iterations() * kTrees);
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
