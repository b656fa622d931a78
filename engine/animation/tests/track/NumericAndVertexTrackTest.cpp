#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NumericAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/track/VertexAnimationTrack.h"

#include <OgreRoot.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgrePose.h>
#include <OgreVertexIndexData.h>
#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;

namespace
{
struct HeldTrackFixture : ::testing::Test
{
    HeldTrackFixture() { AnimationTracks::registerFactories(); }
    ~HeldTrackFixture() override { AnimationTracks::unregisterFactories(); }
    Ext::Animation animation{TOgreName("walk"), 2.0f};
};

struct RealValue : AnimableValue
{
    float value = 0.0f;
    RealValue() : AnimableValue(REAL) {}
    void setValue(Real v) override { value = v; }
    void applyDeltaValue(Real v) override { value += v; }
    void setCurrentStateAsBaseValue() override {}
};
} // namespace

TEST_F(HeldTrackFixture, NumericTrackAddsTheWeightedValue)
{
    auto value = std::make_shared<RealValue>();
    Ext::NumericAnimationTrack* track = animation.createNumericTrack(2, value);
    EXPECT_EQ(value, track->getAssociatedAnimable());
    track->createNumericKeyFrame(0.0f);
    track->createNumericKeyFrame(2.0f)->setValue(AnyNumeric(Real(10)));
    // A new key holds 0.
    track->apply(Ext::TrackTimeIndex(0.0f));
    EXPECT_FLOAT_EQ(0.0f, value->value);
    track->apply(Ext::TrackTimeIndex(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(2.5f, value->value);
    track->setInterpolationMode(Ext::TIM_DISCRETE, true);
    value->value = 0.0f;
    track->apply(Ext::TrackTimeIndex(1.5f));
    EXPECT_FLOAT_EQ(0.0f, value->value);
    // A moved key keeps its value.
    track->setKeyTime(1, 1.0f);
    track->setInterpolationMode(Ext::TIM_LINEAR, true);
    value->value = 0.0f;
    track->apply(Ext::TrackTimeIndex(1.0f));
    EXPECT_FLOAT_EQ(10.0f, value->value);
}

TEST_F(HeldTrackFixture, VertexTrackTypesAndPoseBlend)
{
    EXPECT_EQ(nullptr, animation.createVertexTrack(5, 0));
    EXPECT_TRUE(animation.getTracks().empty());
    EXPECT_NE(nullptr, Ext::VertexMorphAnimationTrack::castFrom(animation.createVertexTrack(6, 1)));
    Ext::VertexAnimationTrack* track = animation.createVertexTrack(7, 2);
    ASSERT_NE(nullptr, Ext::VertexPoseAnimationTrack::castFrom(track));

    static_cast<VertexPoseKeyFrame*>(track->createVertexKeyFrame(0.0f))->addPoseReference(0, 0.0f);
    static_cast<VertexPoseKeyFrame*>(track->createVertexKeyFrame(3.0f))->addPoseReference(0, 1.0f);
    track->setKeyTime(1, 2.0f);
    ASSERT_EQ(1u, static_cast<VertexPoseKeyFrame*>(track->getVertexKeyFrame(1))->getPoseReferences().size());

    // One vertex at the origin; the pose moves it by (2, 0, 0).
    DefaultHardwareBufferManager buffers;
    VertexData data;
    data.vertexCount = 1;
    data.vertexDeclaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
    HardwareVertexBufferSharedPtr buffer = HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(float) * 3, 1, HardwareBuffer::HBU_DYNAMIC);
    const float origin[3] = {0, 0, 0};
    buffer->writeData(0, sizeof(origin), origin);
    data.vertexBufferBinding->setBinding(0, buffer);
    Pose pose(0, "push");
    pose.addVertex(0, Vector3(2, 0, 0));
    PoseList poses{&pose};
    track->applyToVertexData(&data, Ext::TrackTimeIndex(1.0f), 1.0f, &poses);
    float moved[3] = {};
    buffer->readData(0, sizeof(moved), moved);
    EXPECT_FLOAT_EQ(1.0f, moved[0]);
}
