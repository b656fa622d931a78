// 200 model nodes walking 20-point paths, one frame at a time: the display layer's path
// player (its key walk, the sample node and a move callback per view) beside OGRE's
// NodeAnimationTrack applying the same paths to the same kind of nodes.
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/display/track/AnimationTrackController.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kWalkers = 200;
constexpr int kPoints = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 5.0f;

std::vector<Ogre::Vector3> pathOf(int walker)
{
    std::vector<Ogre::Vector3> path;
    for (int i = 0; i < kPoints; ++i)
        path.emplace_back(float(walker % 20 * 3 + (i % 2) * 2), 0.0f, float(walker / 20 * 3 + i));
    return path;
}

struct Counter : Ogre::AnimationTrackController::MoveCallback
{
    void onMove(const Ogre::Vector3&, float, bool keyReached, bool) override { keys += keyReached ? 1 : 0; }
    int keys = 0;
};

struct Scene
{
    Scene() : root(new Ogre::Root("", "", "")), scene(root->createSceneManager())
    {
        Ogre::AnimationTracks::registerFactories();
    }
    ~Scene()
    {
        Ogre::AnimationTracks::unregisterFactories();
        root->destroySceneManager(scene);
    }
    std::unique_ptr<Ogre::Root> root;
    Ogre::SceneManager* scene;
};

void BM_PathPlayerFrame(benchmark::State& state)
{
    Scene world;
    std::vector<std::unique_ptr<Ogre::AnimationTrackController>> players;
    auto counter = std::make_shared<Counter>();
    for (int i = 0; i < kWalkers; ++i)
    {
        players.emplace_back(new Ogre::AnimationTrackController(world.scene));
        players.back()->setTarget(world.scene->getRootSceneNode()->createChildSceneNode());
        players.back()->moveAlongPath(pathOf(i), kSpeed, 0x01, counter);
    }
    for (auto _ : state)
        for (int i = 0; i < kWalkers; ++i)
        {
            Ogre::AnimationTrackController& player = *players[i];
            if (!player.isRunning())
                player.moveAlongPath(pathOf(i), kSpeed, 0x01, counter);
            player.update(kFrame);
        }
    benchmark::DoNotOptimize(counter->keys);
    state.SetItemsProcessed(state.iterations() * kWalkers);
}

void BM_OgreTrackFrame(benchmark::State& state)
{
    Scene world;
    std::vector<std::unique_ptr<Ogre::Animation>> animations;
    std::vector<Ogre::SceneNode*> nodes;
    for (int i = 0; i < kWalkers; ++i)
    {
        const std::vector<Ogre::Vector3> path = pathOf(i);
        float length = 0.0f;
        for (int k = 1; k < kPoints; ++k)
            length += path[k].distance(path[k - 1]);
        animations.emplace_back(new Ogre::Animation("walk" + std::to_string(i), length));
        nodes.push_back(world.scene->getRootSceneNode()->createChildSceneNode());
        Ogre::NodeAnimationTrack* track = animations.back()->createNodeTrack(0, nodes.back());
        float d = 0.0f;
        for (int k = 0; k < kPoints; ++k)
        {
            d += k ? path[k].distance(path[k - 1]) : 0.0f;
            track->createNodeKeyFrame(d)->setTranslate(path[k]);
        }
    }
    std::vector<float> times(kWalkers, 0.0f);
    for (auto _ : state)
        for (int i = 0; i < kWalkers; ++i)
        {
            Ogre::Animation& animation = *animations[i];
            times[i] += kFrame * kSpeed;
            if (times[i] > animation.getLength())
                times[i] = 0.0f;
            nodes[i]->resetToInitialState();
            animation.getNodeTrack(0)->apply(animation._getTimeIndex(times[i]));
        }
    benchmark::DoNotOptimize(nodes.front()->getPosition());
    state.SetItemsProcessed(state.iterations() * kWalkers);
}
} // namespace

BENCHMARK(BM_PathPlayerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OgreTrackFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
