#include "engine/animation/track/Animation.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/StringProperty.h"

#include <OgreException.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace Ogre;


namespace
{
struct AnimationFixture : ::testing::Test
{
    AnimationFixture() { AnimationTracks::registerFactories(); }
    ~AnimationFixture() override { AnimationTracks::unregisterFactories(); }
    Ext::Animation animation{TOgreName("walk"), 2.0f};
};

template <class E> std::string descriptionOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const E& e)
    {
        return e.getDescription();
    }
    return "(nothing raised)";
}
} // namespace

TEST_F(AnimationFixture, DuplicateHandleRaisesAndKeepsTheFirstTrack)
{
    Ext::AnimationTrack* first = animation.createTrack(3, TOgreName("SimpleAnimationTrack<Real>"));
    EXPECT_EQ(animation.getTrack(3), first);
    EXPECT_EQ(first->getParent(), &animation);
    EXPECT_EQ("Node track with the specified handle 3 already exists",
              descriptionOf<ItemIdentityException>([&] { animation.createTrack(3, TOgreName("SimpleAnimationTrack<int>")); }));
    EXPECT_EQ(animation.getTrack(3), first);
}

TEST_F(AnimationFixture, ClassesThatAreNotTracksAreRefused)
{
    const std::string description =
        descriptionOf<UnimplementedException>([&] { animation.createTrack(1, TOgreName("Animation")); });
    EXPECT_NE(std::string::npos, description.find("不是一个AnimationTrack的派生类")) << description;
    EXPECT_THROW(animation.createTrack(1, TOgreName("NoSuchTrackClass")), ItemIdentityException);
    EXPECT_TRUE(animation.getTracks().empty());
}

TEST_F(AnimationFixture, PropertyTypesChooseTheSimpleTrack)
{
    RadianProperty angle(0, 4, 0, TOgreName("Angle"), "", TOgreName(), nullptr);
    Ext::AnimationTrack* track = Ext::AnimationTrackCreation::createPropertyTrack(angle, animation, 0);
    ASSERT_TRUE(track);
    EXPECT_EQ(TOgreName("SimpleAnimationTrack<Real>"), track->getClassInfo()->getName());
    EXPECT_EQ("Angle", SimpleAnimationTrackBase::castFrom(track)->getTargetPath());
    EXPECT_EQ(TOgreName("Angle"), track->getName());
    StringProperty text(0, 4, 0, TOgreName("Text"), "", TOgreName(), nullptr);
    EXPECT_EQ(nullptr, Ext::AnimationTrackCreation::createPropertyTrack(text, animation, 1));
    EXPECT_EQ(1u, animation.getTracks().size());
}

TEST_F(AnimationFixture, TracksFollowTheAnimationsModeAndLength)
{
    auto* track = static_cast<SimpleAnimationTrack<Real>*>(animation.createTrack(0, TOgreName("SimpleAnimationTrack<Real>")));
    *track->createKey(0.0f) = 0.0f;
    *track->createKey(1.0f) = 10.0f;
    animation.setInterpolationMode(Ext::TIM_DISCRETE);
    float out = -1.0f;
    track->getValue(Ext::TrackTimeIndex(0.5f), out);
    EXPECT_EQ(0.0f, out);
    track->setInterpolationMode(Ext::TIM_LINEAR, true);
    // Past the last key a looping lookup blends toward key 0 at the animation's length.
    std::uint16_t first = 0, second = 0;
    track->setLoop(false);
    EXPECT_FLOAT_EQ(0.5f, track->getKeyFramesAtTime(Ext::TrackTimeIndex(0.5f), first, second));
    EXPECT_TRUE(animation.isKeyFrameListDirty());
    EXPECT_EQ((std::vector<float>{0.0f, 1.0f}), animation.getKeyFrameTimes());
    EXPECT_FALSE(animation.isKeyFrameListDirty());
    track->createKeyFrame(1.5f);
    EXPECT_TRUE(animation.isKeyFrameListDirty());
}

TEST_F(AnimationFixture, CloneMakesEmptyTracksOfTheSameClassesAndHandles)
{
    animation.setInterpolationMode(Ext::TIM_CURVE);
    for (std::uint16_t handle : {0, 4, 7})
        animation.createTrack(handle, TOgreName(handle == 4 ? "SimpleAnimationTrack<Vector3>" : "SimpleAnimationTrack<Real>"));
    static_cast<SimpleAnimationTrack<Real>*>(animation.getTrack(0))->createKey(1.0f);
    std::unique_ptr<Ext::Animation> copy(animation.clone(TOgreName("run")));
    EXPECT_EQ(TOgreName("run"), copy->getName());
    EXPECT_EQ(2.0f, copy->getLength());
    EXPECT_EQ(std::uint32_t(Ext::TIM_CURVE), copy->getInterpolationMode());
    ASSERT_EQ(3u, copy->getTracks().size());
    for (std::uint16_t handle : {0, 4, 7})
    {
        Ext::AnimationTrack* track = copy->getTrack(handle);
        ASSERT_TRUE(track) << handle;
        EXPECT_EQ(animation.getTrack(handle)->getClassInfo(), track->getClassInfo());
        EXPECT_EQ(0u, track->getNumKeyFrames());
    }
}

TEST_F(AnimationFixture, FreeHandlesSkipTakenOnesAndStopWhenAllAreTaken)
{
    animation.createTrack(0, TOgreName("SimpleAnimationTrack<Real>"));
    animation.createTrack(1, TOgreName("SimpleAnimationTrack<Real>"));
    std::uint16_t handle = 0;
    ASSERT_TRUE(animation.getFreeTrackHandle(handle));
    EXPECT_EQ(2u, handle);
    ASSERT_TRUE(animation.getFreeTrackHandle(handle));
    EXPECT_EQ(3u, handle);

    Ext::Animation full(TOgreName("full"), 1.0f);
    for (std::uint32_t h = 0; h <= 0xFFFF; ++h)
        full.createTrack(static_cast<std::uint16_t>(h), TOgreName("SimpleAnimationTrack<uchar>"));
    EXPECT_FALSE(full.getFreeTrackHandle(handle));
}

TEST_F(AnimationFixture, IdentityTracksAreTheOnesLeft)
{
    animation.createTrack(1, TOgreName("SimpleAnimationTrack<Real>"));
    std::set<std::uint16_t> handles{2, 5};
    animation._collectIdentityNodeTracks(handles);
    EXPECT_EQ((std::set<std::uint16_t>{2, 5}), handles);
    handles = {1, 2};
    animation._collectIdentityNodeTracks(handles);
    EXPECT_EQ((std::set<std::uint16_t>{2}), handles);
}

TEST_F(AnimationFixture, PropertiesOfOgresAnimationsDoNotReachIt)
{
    PropertySystem system;
    system.registerPropertySet(new PropertySet(TOgreName("Animation")));
    EXPECT_EQ(nullptr, animation.getPropertySet());
    animation.notifyAllPropertiesChanged();
}
