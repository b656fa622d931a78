// The scene-graph update of the engine's scene manager (update guard on every node)
// beside OGRE's default scene manager: 10,000 nodes in chains 50 deep, every leaf
// moved each frame, then the graph updated.
#include "engine/render/scene/SceneManager.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManagerEnumerator.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
const int kChains = 200;
const int kDepth = 50;

struct OgreSetup
{
    OgreSetup()
    {
        log.createLog("bench.log", true, false, true);
        log.setLogDetail(Ogre::LL_LOW);
        root.reset(new Ogre::Root("", "", ""));
    }
    Ogre::LogManager log;
    std::unique_ptr<Ogre::Root> root;
};

OgreSetup& setup()
{
    static OgreSetup instance;
    return instance;
}

// The leaves of the chains built under the manager's root node.
std::vector<Ogre::SceneNode*> buildChains(Ogre::SceneManager& manager)
{
    std::vector<Ogre::SceneNode*> leaves;
    for (int chain = 0; chain < kChains; ++chain)
    {
        Ogre::SceneNode* node = manager.getRootSceneNode()->createChildSceneNode();
        for (int depth = 1; depth < kDepth; ++depth)
            node = node->createChildSceneNode(Ogre::Vector3(0, 1, 0));
        leaves.push_back(node);
    }
    manager.getRootSceneNode()->_update(true, false);
    return leaves;
}

void runFrames(benchmark::State& state, Ogre::SceneManager& manager)
{
    std::vector<Ogre::SceneNode*> leaves = buildChains(manager);
    float offset = 0;
    for (auto _ : state)
    {
        offset += 0.01f;
        for (Ogre::SceneNode* leaf : leaves)
            leaf->setPosition(offset, 1, 0);
        Ogre::Node::processQueuedUpdates();
        manager.getRootSceneNode()->_update(true, false);
        benchmark::DoNotOptimize(leaves.front()->_getDerivedPosition());
    }
    state.SetItemsProcessed(state.iterations() * kChains * kDepth);
}

void EngineSceneManager(benchmark::State& state)
{
    setup();
    Ogre::Ext::SceneManager manager("bench-engine");
    runFrames(state, manager);
}
BENCHMARK(EngineSceneManager)->Unit(benchmark::kMicrosecond);

void OgreDefaultSceneManager(benchmark::State& state)
{
    setup();
    Ogre::DefaultSceneManager manager("bench-ogre");
    runFrames(state, manager);
}
BENCHMARK(OgreDefaultSceneManager)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
