#include "engine/core/propfunc/AnimEntityUpdateValue.h"
#include "engine/core/propfunc/AnimationStateUpdateValue.h"
#include "engine/core/propfunc/IAnimEntity.h"
#include "engine/core/propfunc/IAnimNode.h"
#include "engine/core/propfunc/IAnimationOwner.h"

#include <OgreAnimationState.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Ogre;
using ::testing::FloatNear;
using ::testing::Return;

namespace
{
struct MockAnimNode : IAnimNode
{
    MOCK_METHOD(Real, getRate, (), (const, override));
    MOCK_METHOD(void, update, (Real elapsed, Real weight), (override));
};
struct MockAnimationOwner : IAnimationOwner
{
    MOCK_METHOD(IAnimNode*, getRootAnimNode, (), (override));
};
struct MockAnimEntity : IAnimEntity
{
    MOCK_METHOD(IAnimationOwner*, getAnimationOwner, (), (override));
};

TEST(AnimationStateUpdateValue, MovesEnabledStatesBySpeedTimesFrameTime)
{
    AnimationStateSet states;
    AnimationState* walk = states.createAnimationState("walk", 0.5f, 10.0f);
    AnimationState* idle = states.createAnimationState("idle", 1.0f, 10.0f);
    AnimationState* run = states.createAnimationState("run", 9.9f, 10.0f);
    walk->setEnabled(true);
    run->setEnabled(true);
    run->setLoop(false);
    float speed = 2.0f;
    AnimationStateUpdateValue value(&states, &speed);
    value.setValue(0.1f);
    EXPECT_FLOAT_EQ(walk->getTimePosition(), 0.7f);
    EXPECT_FLOAT_EQ(idle->getTimePosition(), 1.0f) << "a disabled state does not move";
    EXPECT_FLOAT_EQ(run->getTimePosition(), 10.0f) << "the state clamps at its end";
    EXPECT_EQ(value.getValue(), 0.0f);
}

TEST(AnimEntityUpdateValue, AdvancesTheRootNodeByRateAndSpeed)
{
    MockAnimEntity entity;
    MockAnimationOwner owner;
    MockAnimNode root;
    float speed = 2.0f;
    AnimEntityUpdateValue value(&entity, &speed);
    EXPECT_CALL(entity, getAnimationOwner()).WillRepeatedly(Return(&owner));
    EXPECT_CALL(owner, getRootAnimNode()).WillRepeatedly(Return(&root));
    EXPECT_CALL(root, getRate()).WillOnce(Return(0.5f));
    EXPECT_CALL(root, update(FloatNear(0.1f, 1e-6f), 1.0f));
    value.setValue(0.1f);
}

TEST(AnimEntityUpdateValue, NothingWithoutOwnerOrRoot)
{
    MockAnimEntity entity;
    MockAnimationOwner owner;
    float speed = 1.0f;
    AnimEntityUpdateValue value(&entity, &speed);
    EXPECT_CALL(entity, getAnimationOwner()).WillOnce(Return(nullptr)).WillOnce(Return(&owner));
    EXPECT_CALL(owner, getRootAnimNode()).WillOnce(Return(nullptr));
    value.setValue(0.1f);
    value.setValue(0.1f);
}
} // namespace
