// One weighted apply of a node track with 2, 16 and 256 keys at a moving time: the
// engine's node track (its own key lookup and mode, evaluation through the OGRE track it
// holds) beside OGRE's NodeAnimationTrack applying the same keys to a node.
#include "engine/animation/track/NodeAnimationTrack.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>

#include <benchmark/benchmark.h>

namespace
{
constexpr float kLength = 10.0f;

float nextTime(float t)
{
    t += 0.0137f;
    return t >= kLength ? t - kLength : t;
}

void fill(Ogre::TransformKeyFrame* key, int i)
{
    key->setTranslate(Ogre::Vector3(float(i % 5), float(i % 3), 0.0f));
    key->setRotation(Ogre::Quaternion(Ogre::Degree(float(i * 17 % 360)), Ogre::Vector3::UNIT_Y));
}

void BM_EngineNodeTrack(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    Ogre::Ext::NodeAnimationTrack track;
    for (int i = 0; i < keys; ++i)
        fill(track.createNodeKeyFrame(kLength * i / (keys - 1)), i);
    Ogre::Bone bone("bench", 0, nullptr);
    float t = 0.0f;
    for (auto _ : state)
    {
        t = nextTime(t);
        bone.reset();
        track.applyToNode(&bone, Ogre::Ext::TrackTimeIndex(t), 0.5f);
    }
    benchmark::DoNotOptimize(bone.getPosition());
    state.SetItemsProcessed(state.iterations());
}

void BM_OgreNodeTrack(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    Ogre::Animation animation("bench", kLength);
    Ogre::NodeAnimationTrack* track = animation.createNodeTrack(0);
    for (int i = 0; i < keys; ++i)
        fill(track->createNodeKeyFrame(kLength * i / (keys - 1)), i);
    Ogre::Bone bone("bench", 0, nullptr);
    float t = 0.0f;
    for (auto _ : state)
    {
        t = nextTime(t);
        bone.reset();
        track->applyToNode(&bone, animation._getTimeIndex(t), 0.5f);
    }
    benchmark::DoNotOptimize(bone.getPosition());
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_EngineNodeTrack)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK(BM_OgreNodeTrack)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK_MAIN();
