// Transports and selector results: 200 transports advanced a frame (each rebuilding its
// node's pose from its path at the clock's time and checking its key points) beside
// OGRE's own AnimationState::addTime plus Animation::apply over the same tracks; and the
// selector-result registry acquired and released on 8 threads beside a mutex-guarded
// std::map of shared pointers doing the same bookkeeping.
#include "engine/sceneobjects/SelectorResultObject.h"
#include "engine/sceneobjects/TransportController.h"
#include "engine/sceneobjects/TransportObject.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
const int kTransports = 200;
const std::uint64_t kFrameMs = 16;

struct Scene
{
    Scene()
    {
        logs.createLog("bench.log", true, false, true)->setLogDetail(Ogre::LL_LOW);
        root.reset(new Ogre::Root("", "", ""));
        scene = root->createSceneManager();
        for (int i = 0; i < kTransports; ++i)
        {
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
            nodes.push_back(node);
            auto* transport = new Ogre::TransportObject([this] { return now; });
            transport->create();
            std::int32_t id = 0;
            controller->addTransport(transport, id);
            Ogre::TransportInfo info;
            info.id = id;
            info.speed = 5.0f;
            info.sceneManager = scene;
            info.node = node;
            // A closed loop of five points, a little different for each transport.
            const float r = 20.0f + static_cast<float>(i % 7);
            for (const Ogre::Vector3& p :
                 {Ogre::Vector3(0, 0, 0), Ogre::Vector3(r, 0, 0), Ogre::Vector3(r, 0, r),
                  Ogre::Vector3(0, 5, r), Ogre::Vector3(0, 0, 0)})
            {
                Ogre::tagITRANSPORTPOINT point;
                point.id = static_cast<std::int32_t>(info.keyPoints.size());
                point.position = p;
                info.keyPoints.push_back(point);
            }
            transport->setInfo(info);
            transport->build();
            transport->start();
            transports.push_back(transport);
        }
    }
    ~Scene()
    {
        // The transports' animations go with them, before their scene manager.
        controller.reset();
        root->destroySceneManager(scene);
    }

    Ogre::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
    Ogre::SceneManager* scene = nullptr;
    std::unique_ptr<Ogre::TransportController> controller{new Ogre::TransportController()};
    std::vector<Ogre::SceneNode*> nodes;
    std::vector<Ogre::TransportObject*> transports;
    std::uint64_t now = 0;
};

Scene& scene()
{
    static Scene instance;
    return instance;
}

void BM_TransportsFrame(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state)
    {
        // Round the loop again and again: the clock wraps within the trip.
        s.now = (s.now + kFrameMs) % 15000;
        for (Ogre::TransportObject* transport : s.transports)
            transport->update(0.016f);
    }
    benchmark::DoNotOptimize(s.nodes.front()->getPosition());
    state.SetItemsProcessed(state.iterations() * kTransports);
}

void BM_OgreAnimationStatesFrame(benchmark::State& state)
{
    Scene& s = scene();
    // The transports' own animations, played by OGRE's states instead.
    struct Played
    {
        Ogre::Animation* animation;
        Ogre::AnimationState* state;
        Ogre::SceneNode* node;
    };
    std::vector<Played> played;
    for (std::size_t i = 0; i < s.transports.size(); ++i)
    {
        const Ogre::Transportor* transportor = s.transports[i]->getTransportor();
        transportor->getAnimationState()->setLoop(true);
        played.push_back({transportor->getAnimation(), transportor->getAnimationState(), s.nodes[i]});
    }
    for (auto _ : state)
        for (Played& entry : played)
        {
            entry.state->addTime(0.016f);
            entry.node->resetToInitialState();
            entry.animation->apply(entry.state->getTimePosition());
        }
    for (Played& entry : played)
        entry.state->setLoop(false);
    benchmark::DoNotOptimize(s.nodes.front()->getPosition());
    state.SetItemsProcessed(state.iterations() * kTransports);
}

const Ogre::TOgreName& resultName(int i)
{
    static const std::vector<Ogre::TOgreName> names = []
    {
        std::vector<Ogre::TOgreName> made;
        for (int n = 0; n < 16; ++n)
            made.emplace_back("weapon", n);
        return made;
    }();
    return names[static_cast<std::size_t>(i) % names.size()];
}

void BM_SelectorRegistry(benchmark::State& state)
{
    int i = state.thread_index() * 3;
    for (auto _ : state)
    {
        Ogre::SelectorResultObjectPtr held = Ogre::acquireSelectorResult(resultName(i++));
        benchmark::DoNotOptimize(held.get());
        Ogre::releaseSelectorResult(held);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same bookkeeping with a plain map under a mutex.
std::mutex s_peerLock;
std::map<Ogre::TOgreName, std::shared_ptr<int>> s_peer;

void BM_MutexMapOfShared(benchmark::State& state)
{
    int i = state.thread_index() * 3;
    for (auto _ : state)
    {
        const Ogre::TOgreName& name = resultName(i++);
        std::shared_ptr<int> held;
        {
            std::lock_guard<std::mutex> hold(s_peerLock);
            std::shared_ptr<int>& entry = s_peer[name];
            if (!entry)
                entry = std::make_shared<int>(0);
            held = entry;
        }
        benchmark::DoNotOptimize(held.get());
        {
            std::lock_guard<std::mutex> hold(s_peerLock);
            auto it = s_peer.find(name);
            if (it != s_peer.end() && held.use_count() <= 2)
                s_peer.erase(it);
        }
        held.reset();
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_TransportsFrame);
BENCHMARK(BM_OgreAnimationStatesFrame);
BENCHMARK(BM_SelectorRegistry)->Threads(8);
BENCHMARK(BM_MutexMapOfShared)->Threads(8);
BENCHMARK_MAIN();
