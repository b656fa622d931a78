#include "../AnimationTestSupport.h"

#include "engine/animation/tree/AnimNodeSwitchBlend.h"

#include <gtest/gtest.h>

using namespace AnimTest;
using Ogre::AnimNodeSwitchBlend;

namespace
{
struct SwitchFixture : ::testing::Test
{
    void SetUp() override
    {
        node = makeNode<AnimNodeSwitchBlend>("AnimNodeSwitchBlend", "Switch");
        ASSERT_TRUE(node);
        for (auto& leaf : leaves)
        {
            leaf.reset(new ClipLeaf(skeleton.run, 0.0f));
            node->addInput(leaf.get());
        }
        node->attach(nullptr);
    }
    void TearDown() override { node->clearInputs(); }

    TestSkeleton skeleton;
    std::unique_ptr<ClipLeaf> leaves[3];
    NodePtr<AnimNodeSwitchBlend> node;
};

TEST_F(SwitchFixture, AttachSelectsTheDefaultAtOnce)
{
    EXPECT_EQ(node->getActiveIndex(), 0);
    EXPECT_FLOAT_EQ(leaves[0]->getWeight(), 1.0f);
    EXPECT_FLOAT_EQ(leaves[1]->getWeight(), 0.0f);
    EXPECT_EQ(node->getActiveInput(), leaves[0].get());
}

TEST_F(SwitchFixture, FadeIsLinearAndLandsOnTheTarget)
{
    node->setActiveInput(1, 0.25f);
    const float expected[] = {0.4f, 0.8f, 1.0f};
    for (float e : expected)
    {
        node->update(0.1f, 1.0f);
        EXPECT_NEAR(leaves[1]->getWeight(), e, 1e-6f);
        EXPECT_NEAR(leaves[0]->getWeight(), 1.0f - e, 1e-6f);
    }
    node->update(0.1f, 1.0f);
    EXPECT_FLOAT_EQ(leaves[1]->getWeight(), 1.0f);
}

TEST_F(SwitchFixture, OutOfRangeFadesEverythingOut)
{
    for (int index : {-1, 3})
    {
        node->setActiveInput(0, 0.0f);
        node->setActiveInput(index, 0.2f);
        EXPECT_EQ(node->getActiveIndex(), -1);
        EXPECT_EQ(node->getActiveInput(), nullptr);
        node->update(0.1f, 1.0f);
        node->update(0.1f, 1.0f);
        EXPECT_NEAR(leaves[0]->getWeight(), 0.0f, 1e-6f) << index;
    }
}

TEST_F(SwitchFixture, RemovingAnInputKeepsTargetsAligned)
{
    node->setActiveInput(2, 0.0f);
    node->removeInputTarget(leaves[0].get());
    EXPECT_EQ(node->getInputCount(), 2u);
    EXPECT_EQ(node->getActiveIndex(), 1);
    EXPECT_EQ(node->getActiveInput(), leaves[2].get());
    EXPECT_EQ(leaves[0]->getParent(), nullptr);
    // A fade over the shorter lists reads neither past its end.
    node->setActiveInput(0, 0.2f);
    node->update(0.1f, 1.0f);
    node->update(0.1f, 1.0f);
    EXPECT_NEAR(leaves[1]->getWeight(), 1.0f, 1e-6f);
    EXPECT_NEAR(leaves[2]->getWeight(), 0.0f, 1e-6f);

    node->removeInputTarget(leaves[1].get()); // the active one: none is active
    EXPECT_EQ(node->getActiveIndex(), -1);
}

TEST_F(SwitchFixture, DetachClearsEveryWeight)
{
    node->detach();
    EXPECT_EQ(node->getActiveIndex(), -1);
    for (auto& leaf : leaves)
        EXPECT_FLOAT_EQ(leaf->getWeight(), 0.0f);
}

TEST_F(SwitchFixture, PropertiesAreReflected)
{
    EXPECT_EQ(node->getPropertyText(Ogre::TOgreName("BlendTime")), "0.25");
    node->setPropertyText(Ogre::TOgreName("ActiveInputIndex"), "2");
    EXPECT_EQ(node->getDefaultInput(), 2);
    // Inherited properties are found through the class chain.
    node->setPropertyText(Ogre::TOgreName("Weight"), "0.5");
    EXPECT_FLOAT_EQ(node->getWeight(), 0.5f);
}
} // namespace
