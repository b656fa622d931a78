#include "../AnimationTestSupport.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByJumpState.h"
#include "engine/animation/tree/AnimNodeSwitchBlendByList.h"
#include "engine/animation/tree/AnimNodeTimeRandom.h"
#include "engine/animation/values/AnyValueSet.h"

#include <gtest/gtest.h>

using namespace AnimTest;
using Ogre::AnimNodeSwitchBlendByIntValue;
using Ogre::IntInputInfo;
using Ogre::TOgreName;

namespace
{
// Counts restarts (play) and ends it reports on demand.
struct PlayLeaf : ClipLeaf
{
    using ClipLeaf::ClipLeaf;
    int plays = 0;
    void play() override { ++plays; }
    void end()
    {
        if (getParent())
            getParent()->onAnimEnd(this);
    }
};

struct IntSwitchFixture : ::testing::Test
{
    void SetUp() override
    {
        entity.setAnimState(values);
        node = makeNode<AnimNodeSwitchBlendByIntValue>("AnimNodeSwitchBlendByIntValue", "State");
        ASSERT_TRUE(node);
        node->setBindValueName(TOgreName("MoveState"));
        const std::int32_t bind[] = {0, 1, 2};
        const std::int32_t from[] = {-1, -1, 1};
        for (int i = 0; i < 3; ++i)
        {
            leaves[i].reset(new PlayLeaf(skeleton.run, 0.0f));
            node->addInput(leaves[i].get());
            IntInputInfo info;
            info.bindValue = bind[i];
            info.changedFromValue = from[i];
            node->getInputInfos().push_back(info);
        }
        node->attach(&entity);
    }
    void TearDown() override
    {
        node->detach();
        node->clearInputs();
    }

    TestSkeleton skeleton;
    std::shared_ptr<Ogre::AnyValueSet> values = std::make_shared<Ogre::AnyValueSet>();
    Ogre::AnimEntity entity;
    std::unique_ptr<PlayLeaf> leaves[3];
    NodePtr<AnimNodeSwitchBlendByIntValue> node;
};

TEST_F(IntSwitchFixture, ChangedFromValueGuardsTheSwitch)
{
    EXPECT_EQ(node->getActiveIndex(), 0);
    values->setInt(TOgreName("MoveState"), 2); // not coming from 1: nothing
    EXPECT_EQ(node->getActiveIndex(), 0);
    values->setInt(TOgreName("MoveState"), 1);
    EXPECT_EQ(node->getActiveIndex(), 1);
    node->update(0.3f, 1.0f); // input 1 faded in: a fading switch goes only where -1 allows
    values->setInt(TOgreName("MoveState"), 2);
    EXPECT_EQ(node->getActiveIndex(), 2);
    EXPECT_EQ(node->getCurrentIntValue(), 2);
}

TEST_F(IntSwitchFixture, CheckOldValueDecidesWhetherTheSameValueRestarts)
{
    values->setInt(TOgreName("MoveState"), 1);
    const int plays = leaves[1]->plays;
    values->setInt(TOgreName("MoveState"), 1);
    EXPECT_EQ(leaves[1]->plays, plays);
    node->setCheckOldValue(false);
    values->setInt(TOgreName("MoveState"), 1);
    EXPECT_EQ(leaves[1]->plays, plays + 1);
}

TEST_F(IntSwitchFixture, ChangeToValueIsSetWhenTheActiveAnimationEnds)
{
    node->getInputInfos()[1].changeToValue = 0;
    values->setInt(TOgreName("MoveState"), 1);
    leaves[0]->end(); // not the active input
    EXPECT_EQ(values->getInt(TOgreName("MoveState")), 1);
    leaves[1]->end();
    EXPECT_EQ(values->getInt(TOgreName("MoveState")), 0);
    EXPECT_EQ(node->getActiveIndex(), 0);
}

TEST_F(IntSwitchFixture, InfosTravelWithTheNodeThroughAStream)
{
    node->getInputInfos()[2].blendTime = 0.5f;
    node->detach();
    node->clearInputs(); // the test leaves have no factory
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream stream(data);
        node->addToStream(stream, 1);
        ASSERT_TRUE(stream.save());
    }
    data->seek(0);
    Ogre::Stream loading(data);
    ASSERT_TRUE(loading.loadAll());
    NodePtr<AnimNodeSwitchBlendByIntValue> copy(AnimNodeSwitchBlendByIntValue::castFrom(loading.getBagObject(0)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(loading.getBag().size(), 1u);
    ASSERT_EQ(copy->getInputInfos().size(), 3u);
    EXPECT_EQ(copy->getInputInfos()[2].bindValue, 2);
    EXPECT_EQ(copy->getInputInfos()[2].changedFromValue, 1);
    EXPECT_FLOAT_EQ(copy->getInputInfos()[2].blendTime, 0.5f);
    EXPECT_EQ(copy->getBindValueName().toString(), "MoveState");
}

TEST(SwitchBlendByJumpState, OnlyTheLandingResetsTheValue)
{
    TestSkeleton skeleton;
    auto values = std::make_shared<Ogre::AnyValueSet>();
    Ogre::AnimEntity entity;
    entity.setAnimState(values);
    auto jump = makeNode<Ogre::AnimNodeSwitchBlendByJumpState>("AnimNodeSwitchBlendByJumpState", "Jump");
    ASSERT_TRUE(jump);
    jump->setBindValueName(TOgreName("Jump"));
    PlayLeaf legs[3] = {PlayLeaf(skeleton.run, 0.0f), PlayLeaf(skeleton.run, 0.0f), PlayLeaf(skeleton.run, 0.0f)};
    for (int i = 0; i < 3; ++i)
    {
        jump->addInput(&legs[i]);
        IntInputInfo info;
        info.bindValue = i;
        jump->getInputInfos().push_back(info);
    }
    jump->attach(&entity);
    values->setInt(TOgreName("Jump"), 1);
    legs[1].end();
    EXPECT_EQ(values->getInt(TOgreName("Jump")), 1);
    values->setInt(TOgreName("Jump"), 2);
    legs[2].end();
    EXPECT_EQ(values->getInt(TOgreName("Jump")), 0);
    EXPECT_EQ(jump->getActiveIndex(), 0);
    jump->detach();
    jump->clearInputs();
}

TEST(SwitchBlendByList, PlaysInOrderAndFadesOutPastTheEnd)
{
    TestSkeleton skeleton;
    auto list = makeNode<Ogre::AnimNodeSwitchBlendByList>("AnimNodeSwitchBlendByList", "List");
    PlayLeaf a(skeleton.run, 0.0f), b(skeleton.run, 0.0f);
    list->addInput(&a);
    list->addInput(&b);
    list->attach(nullptr);
    a.end();
    EXPECT_EQ(list->getActiveIndex(), 1);
    b.end();
    EXPECT_EQ(list->getActiveIndex(), -1);
    list->restart();
    EXPECT_EQ(list->getActiveIndex(), 0);
    list->clearInputs();
}

TEST(TimeRandom, EqualBoundsRestartEveryInterval)
{
    TestSkeleton skeleton;
    auto node = makeNode<Ogre::AnimNodeTimeRandom>("AnimNodeTimeRandom", "Idle");
    ASSERT_TRUE(node);
    EXPECT_FLOAT_EQ(node->getMinInterval(), 0.0f);
    EXPECT_FLOAT_EQ(node->getMaxInterval(), 1.0f);
    PlayLeaf idle(skeleton.run, 0.0f);
    node->addInput(&idle);
    node->attach(nullptr);
    node->setInterval(2.0f, 2.0f);
    const int before = idle.plays;
    for (int frame = 0; frame < 40; ++frame) // 4 s
        node->update(0.1f, 1.0f);
    EXPECT_EQ(idle.plays - before, 2);
    node->clearInputs();
}

TEST(TimeRandom, IntervalsStayWithinTheBounds)
{
    auto node = makeNode<Ogre::AnimNodeTimeRandom>("AnimNodeTimeRandom", "Idle");
    node->setInterval(0.5f, 1.5f);
    for (int i = 0; i < 200; ++i)
    {
        auto fresh = makeNode<Ogre::AnimNodeTimeRandom>("AnimNodeTimeRandom", "Fresh");
        fresh->setInterval(0.5f, 1.5f);
        fresh->update(0.0f, 1.0f);
        EXPECT_GE(fresh->getRemaining(), 0.5f);
        EXPECT_LE(fresh->getRemaining(), 1.5f);
    }
}
} // namespace
