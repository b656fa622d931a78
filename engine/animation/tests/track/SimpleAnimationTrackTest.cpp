#include "engine/animation/track/SimpleAnimationTrack.h"
#include "engine/core/proptype/ByteProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/StringProperty.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;
using Ext::TrackTimeIndex;

namespace
{
// Counts the changes the track tells it of.
struct Owner : OgreObject
{
    int changes = 0;
    void onPropertyChanged(Property*) override { ++changes; }
};

// One property over one value of T, the way a resolved path hands it to a track.
template <class T, class P> struct Target
{
    T value;
    Owner owner;
    std::unique_ptr<P> property{new P(0, sizeof(T), 0, TOgreName("Value"), "", TOgreName(), nullptr)};
    explicit Target(T initial = T()) : value(initial) {}
    SimpleAnimationTargetData data() { return {&value, &owner, property.get()}; }
};

template <class T> void addKey(SimpleAnimationTrack<T>& track, float time, const T& value)
{
    *track.createKey(time) = value;
}
} // namespace

TEST(SimpleAnimationTrack, FloatTrackWritesWeightedValueAndSkipsUnchanged)
{
    SimpleAnimationTrack<Real> track;
    addKey(track, 0.0f, 0.0f);
    addKey(track, 1.0f, 10.0f);
    Target<float, RealProperty> target;
    track.applyToTarget(target.data(), TrackTimeIndex(0.5f), 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(5.0f, target.value);
    EXPECT_EQ(1, target.owner.changes);
    track.applyToTarget(target.data(), TrackTimeIndex(0.5f), 0.5f, 2.0f);
    EXPECT_EQ(1, target.owner.changes);
}

TEST(SimpleAnimationTrack, IntegersTruncateTheWeightedValue)
{
    SimpleAnimationTrack<int> ints;
    addKey(ints, 0.0f, -29);
    Target<std::int32_t, IntProperty> intTarget;
    ints.applyToTarget(intTarget.data(), TrackTimeIndex(0.0f), 0.1f, 1.0f);
    EXPECT_EQ(-2, intTarget.value);

    SimpleAnimationTrack<std::uint8_t> bytes;
    addKey<std::uint8_t>(bytes, 0.0f, 29);
    Target<std::uint8_t, ByteProperty> byteTarget;
    bytes.applyToTarget(byteTarget.data(), TrackTimeIndex(0.0f), 0.1f, 1.0f);
    EXPECT_EQ(2, byteTarget.value);
}

TEST(SimpleAnimationTrack, ColourWeightHalvesAlphaToo)
{
    SimpleAnimationTrack<ColourValue> track;
    addKey(track, 0.0f, ColourValue(1, 0.5f, 0.2f, 1));
    Target<ColourValue, ColourProperty> target;
    track.applyToTarget(target.data(), TrackTimeIndex(0.5f), 0.5f, 1.0f);
    EXPECT_EQ(ColourValue(0.5f, 0.25f, 0.1f, 0.5f), target.value);
}

TEST(SimpleAnimationTrack, QuaternionWeightTurnsFromIdentity)
{
    SimpleAnimationTrack<Quaternion> track;
    addKey(track, 0.0f, Quaternion(Degree(90), Vector3::UNIT_Y));
    Target<Quaternion, QuaternionProperty> target;
    track.applyToTarget(target.data(), TrackTimeIndex(0.0f), 0.5f, 1.0f);
    EXPECT_TRUE(target.value.equals(Quaternion(Degree(45), Vector3::UNIT_Y), Radian(1e-4f)));
    EXPECT_NEAR(1.0f, target.value.Norm(), 1e-5f);
}

TEST(SimpleAnimationTrack, QuaternionKeysBlendAlongTheShortestArc)
{
    SimpleAnimationTrack<Quaternion> track;
    const Quaternion q(Degree(60), Vector3::UNIT_X);
    addKey(track, 0.0f, q);
    addKey(track, 1.0f, -q);
    Quaternion out;
    track.getValue(TrackTimeIndex(0.5f), out);
    EXPECT_TRUE(out.equals(q, Radian(1e-4f)));
}

TEST(SimpleAnimationTrack, TextTrackAppliesTheKeyAtOrBeforeTheTimeUnweighted)
{
    SimpleAnimationTrack<String> track;
    EXPECT_EQ(std::uint32_t(Ext::TIM_DISCRETE), track.getInterpolationMode());
    addKey<String>(track, 1.0f, "one");
    addKey<String>(track, 2.0f, "two");
    Target<String, StringProperty> target;
    struct Case { float t; const char* expected; };
    for (Case c : {Case{0.0f, "one"}, Case{1.5f, "one"}, Case{2.0f, "two"}})
    {
        track.applyToTarget(target.data(), TrackTimeIndex(c.t), 0.1f, 1.0f);
        EXPECT_EQ(c.expected, target.value) << c.t;
    }
    EXPECT_EQ(2, target.owner.changes);
}

TEST(SimpleAnimationTrack, ModeSwitchConvertsKeysBothWays)
{
    SimpleAnimationTrack<Real> track;
    addKey(track, 0.0f, 1.0f);
    addKey(track, 2.0f, 3.0f);
    track.setInterpolationMode(Ext::TIM_CURVE, true);
    ASSERT_EQ(2u, track.getPoints().size());
    EXPECT_EQ(2.0f, track.getPoints()[1].time);
    EXPECT_EQ(3.0f, track.getPoints()[1].value);
    EXPECT_EQ(0.0f, track.getPoints()[1].inTangent);
    EXPECT_EQ(CPM_CURVE, track.getPoints()[1].mode);
    track.getPoints()[1].value = 7.0f;
    track.setInterpolationMode(Ext::TIM_LINEAR, true);
    EXPECT_EQ(7.0f, track.getValues()[1]);
}

TEST(SimpleAnimationTrack, KeysMadeInCurveModeAreApplied)
{
    SimpleAnimationTrack<Real> track;
    track.setInterpolationMode(Ext::TIM_CURVE, true);
    addKey(track, 0.0f, 2.0f);
    addKey(track, 1.0f, 4.0f);
    EXPECT_TRUE(track.getValues().empty());
    Target<float, RealProperty> target;
    track.applyToTarget(target.data(), TrackTimeIndex(1.0f), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(4.0f, target.value);
}

TEST(SimpleAnimationTrack, CurveModeWrapsLoopingTime)
{
    SimpleAnimationTrack<Real> track;
    track.setInterpolationMode(Ext::TIM_CURVE, true);
    addKey(track, 0.0f, 0.0f);
    addKey(track, 2.0f, 2.0f);
    for (auto& p : track.getPoints())
        p.mode = CPM_LINEAR;
    struct Case { float t; float expected; };
    for (Case c : {Case{5.0f, 1.0f}, Case{4.0f, 2.0f}, Case{-1.0f, 0.0f}})
    {
        float out = -9.0f;
        track.getValue(TrackTimeIndex(c.t), out);
        EXPECT_FLOAT_EQ(c.expected, out) << c.t;
    }
}

TEST(SimpleAnimationTrack, SetKeyTimePastANeighbourChangesNothing)
{
    SimpleAnimationTrack<Real> track;
    addKey(track, 0.0f, 0.0f);
    addKey(track, 1.0f, 1.0f);
    addKey(track, 2.0f, 2.0f);
    track.setKeyTime(1, 2.5f);
    EXPECT_EQ(1.0f, track.getKeyTime(1));
    track.setKeyTime(1, -0.5f);
    EXPECT_EQ(1.0f, track.getKeyTime(1));
    track.setKeyTime(1, 1.5f);
    EXPECT_EQ(1.5f, track.getKeyTime(1));
}

TEST(SimpleAnimationTrack, KeyLookupWeightsAndIndexErrors)
{
    SimpleAnimationTrack<Real> track;
    std::uint16_t first = 0, second = 0;
    EXPECT_THROW(track.getKeyFramesAtTime(TrackTimeIndex(0.0f), first, second), std::out_of_range);
    EXPECT_THROW(track.getKeyValuePtr(0), std::out_of_range);
    addKey(track, 1.0f, 0.0f);
    addKey(track, 3.0f, 0.0f);
    // Equal times go after the existing key.
    EXPECT_EQ(2u, track.createKeyFrame(3.0f));
    track.removeKeyFrame(2);
    EXPECT_FLOAT_EQ(0.5f, track.getKeyFramesAtTime(TrackTimeIndex(2.0f), first, second));
    EXPECT_EQ(0u, first);
    EXPECT_EQ(1u, second);
    track.setLoop(false);
    EXPECT_FLOAT_EQ(0.0f, track.getKeyFramesAtTime(TrackTimeIndex(9.0f), first, second));
    EXPECT_EQ(1u, first);
}

TEST(SimpleAnimationTrack, EmptyTrackLeavesTargetAlone)
{
    SimpleAnimationTrack<Real> track;
    Target<float, RealProperty> target(3.0f);
    track.applyToTarget(target.data(), TrackTimeIndex(0.0f), 1.0f, 1.0f);
    EXPECT_EQ(3.0f, target.value);
    EXPECT_EQ(0, target.owner.changes);
}

TEST(SimpleAnimationTrack, ClassRecordsSitUnderTheSimpleBase)
{
    SimpleAnimationTrack<Vector3> track;
    EXPECT_TRUE(track.isKindOf(&SimpleAnimationTrackBase::msClassInfo));
    EXPECT_TRUE(track.isKindOf(&Ext::AnimationTrack::msClassInfo));
    EXPECT_EQ(TOgreName("SimpleAnimationTrack<Vector3>"), track.getClassInfo()->getName());
}
