// One apply of a float track with 2, 16 and 256 keys at a moving time: the engine's
// simple track writing a reflected float property (read, compare, write, notify),
// beside OGRE's NumericAnimationTrack applying the same keys to an AnimableValue.
#include "engine/animation/track/SimpleAnimationTrack.h"
#include "engine/core/proptype/RealProperty.h"

#include <OgreAnimation.h>
#include <OgreAnimable.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
struct Owner : Ogre::OgreObject
{
    std::int64_t changes = 0;
    void onPropertyChanged(Ogre::Property*) override { ++changes; }
};

struct RealValue : Ogre::AnimableValue
{
    float value = 0.0f;
    RealValue() : AnimableValue(REAL) {}
    void setValue(Ogre::Real v) override { value = v; }
    void applyDeltaValue(Ogre::Real v) override { value += v; }
    void setCurrentStateAsBaseValue() override {}
};

constexpr float kLength = 10.0f;

// The time advances by a step that never lands on a key.
float nextTime(float t)
{
    t += 0.0137f;
    return t >= kLength ? t - kLength : t;
}

void BM_SimpleAnimationTrack(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    Ogre::SimpleAnimationTrack<Ogre::Real> track;
    for (int i = 0; i < keys; ++i)
        *track.createKey(kLength * i / (keys - 1)) = static_cast<float>(i % 7);
    float field = 0.0f;
    Owner owner;
    Ogre::RealProperty property(0, 4, 0, Ogre::TOgreName("Value"), "", Ogre::TOgreName(), nullptr);
    const Ogre::SimpleAnimationTargetData target{&field, &owner, &property};
    float t = 0.0f;
    for (auto _ : state)
    {
        t = nextTime(t);
        track.applyToTarget(target, Ogre::Ext::TrackTimeIndex(t), 1.0f, 1.0f);
    }
    benchmark::DoNotOptimize(field);
    state.SetItemsProcessed(state.iterations());
}

void BM_OgreNumericAnimationTrack(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    Ogre::Animation animation("bench", kLength);
    auto value = std::make_shared<RealValue>();
    Ogre::NumericAnimationTrack* track = animation.createNumericTrack(0, value);
    for (int i = 0; i < keys; ++i)
        track->createNumericKeyFrame(kLength * i / (keys - 1))->setValue(Ogre::AnyNumeric(static_cast<float>(i % 7)));
    float t = 0.0f;
    for (auto _ : state)
    {
        t = nextTime(t);
        value->value = 0.0f;
        track->apply(animation._getTimeIndex(t), 1.0f, 1.0f);
    }
    benchmark::DoNotOptimize(value->value);
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_SimpleAnimationTrack)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK(BM_OgreNumericAnimationTrack)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK_MAIN();
