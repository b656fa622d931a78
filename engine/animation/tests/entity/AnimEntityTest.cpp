#include "../AnimationTestSupport.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/tree/AnimNodeModifySpeed.h"
#include "engine/animation/tree/AnimNodeRefResource.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"
#include "engine/animation/tree/AnimNodeTurnAround.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/property/PropertySet.h"

#include <OgreControllerManager.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace AnimTest;
using Ogre::AnimEntity;
using Ogre::AnimNode;
using Ogre::AnimNodeSkeleton;
using Ogre::AnimTreeResource;
using Ogre::TOgreName;

namespace
{
// Counts the ends its inputs report.
struct EndCounter : Ogre::AnimNodeBlendBase
{
    using AnimNodeBlendBase::AnimNodeBlendBase;
    int ends = 0;
    void onAnimEnd(AnimNode*) override { ++ends; }
};


struct EntityFixture : ::testing::Test
{
    void SetUp() override
    {
        instance.setSkeleton(&skeleton.skeleton);
        if (!Ogre::AnimTreeResourceManager::getSingletonPtr()->getTree(TOgreName("RunTree")))
            registerRunTree("RunTree");
    }
    AnimNodeSkeleton* leaf() { return AnimNodeSkeleton::castFrom(entity.getRoot()->getInput(0)); }

    TestSkeleton skeleton;
    Ogre::Ext::SkeletonInstance instance;
    AnimEntity entity;
};

TEST_F(EntityFixture, MissingTreeAndMissingRootAreLogged)
{
    AnimEntity other;
    EXPECT_FALSE(other.loadAnimTree(TOgreName("NoSuchTree")));
    EXPECT_TRUE(logged("找不到节点树资源：NoSuchTree"));
    registerRunTree("Rootless", false);
    EXPECT_FALSE(other.loadAnimTree(TOgreName("Rootless")));
    EXPECT_TRUE(logged("找不到节点树Root根节点：Rootless"));
    EXPECT_FALSE(other.isLoaded());
}

TEST_F(EntityFixture, BindingPlaysTheRunPoseOnTheBones)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    AnimNode* first = entity.getRoot();
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree"))); // the second load keeps the first tree
    EXPECT_EQ(entity.getRoot(), first);
    EXPECT_EQ(entity.getRoot()->getName().toString(), "Root");
    entity.setSkeletonInstance(&instance);
    ASSERT_NE(leaf(), nullptr);
    ASSERT_EQ(leaf()->getAnimation(), skeleton.run);
    leaf()->play();
    entity.update(2.0f);
    EXPECT_NEAR(leaf()->getTimePosition(), 2.0f, 1e-5f);
    ASSERT_TRUE(instance.applyTree(1));
    EXPECT_NEAR(skeleton.skeleton.getBone("Spine")->getPosition().y, 3.0f, 1e-4f);
    EXPECT_TRUE(skeleton.skeleton.getBone("Arm1")->getOrientation().equals(
        Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z), Ogre::Radian(1e-3f)));

    entity.unloadAnimTree();
    EXPECT_EQ(instance.getTreeRoot(), nullptr);
}

TEST_F(EntityFixture, RootSpeedScalesTheUpdateAndTheControllerItsTimeScale)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    entity.setSkeletonInstance(&instance);
    leaf()->play();
    entity.getRoot()->setSpeed(2.0f);
    entity.update(0.016f);
    EXPECT_NEAR(leaf()->getTimePosition(), 0.032f, 1e-6f);

    ASSERT_NE(Ogre::ControllerManager::getSingletonPtr(), nullptr);
    entity.setAutoUpdateAnimation(true);
    entity.setAutoUpdateAnimation(true);
    EXPECT_TRUE(entity.isAutoUpdateAnimation());
    entity.setAutoUpdateAnimation(false);
    EXPECT_FALSE(entity.isAutoUpdateAnimation());
}

TEST_F(EntityFixture, LeafRangeWrapsAndPlayCountEnds)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    entity.setSkeletonInstance(&instance);
    AnimNodeSkeleton* run = leaf();
    run->setRange(0.25f, 0.75f);
    run->play();
    EXPECT_FLOAT_EQ(run->getTimePosition(), 1.0f);
    run->update(1.9f, 1.0f);
    EXPECT_NEAR(run->getTimePosition(), 2.9f, 1e-5f);
    run->update(0.2f, 1.0f); // 3.1 wraps below the start and is raised to it
    EXPECT_FLOAT_EQ(run->getTimePosition(), 1.0f);
    EXPECT_TRUE(run->isPlaying());

    EndCounter parent{TOgreName("Parent")};
    run->setParent(&parent);
    run->setRange(0.0f, 1.0f);
    run->setPlayCount(2);
    run->play();
    run->update(4.5f, 1.0f);
    EXPECT_TRUE(run->isPlaying());
    run->update(4.0f, 1.0f);
    EXPECT_FALSE(run->isPlaying());
    EXPECT_FLOAT_EQ(run->getTimePosition(), 4.0f);
    EXPECT_EQ(parent.ends, 1);
    run->setParent(nullptr);
}

TEST_F(EntityFixture, ZeroEndTimeNeitherWrapsNorCounts)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    entity.setSkeletonInstance(&instance);
    AnimNodeSkeleton* run = leaf();
    run->setRange(0.0f, 0.0f);
    run->setPlayCount(3);
    run->play();
    run->update(0.5f, 1.0f);
    EXPECT_TRUE(std::isfinite(run->getTimePosition()));
    EXPECT_EQ(run->getLoops(), 0u);
}

TEST_F(EntityFixture, MoveSpeedScalesTimeOverTheBaseSpeed)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    entity.setSkeletonInstance(&instance);
    auto modify = makeNode<Ogre::AnimNodeModifySpeed>("AnimNodeModifySpeed", "Speed");
    ClipLeaf inner(skeleton.run, 0.0f);
    modify->addInput(&inner);
    modify->attach(&entity);

    struct Case
    {
        float base;
        bool set;
        float move;
        float expected;
    };
    const Case cases[] = {{5.0f, false, 0.0f, 0.1f}, {5.0f, true, 5.0f, 0.1f}, {5.0f, true, 10.0f, 0.2f},
                          {0.0f, true, 10.0f, 0.1f}};
    for (const Case& c : cases)
    {
        entity.getValueSet()->removeValue(TOgreName("MoveSpeed"));
        if (c.set)
            entity.getValueSet()->setReal(TOgreName("MoveSpeed"), c.move);
        modify->setBaseSpeed(c.base);
        inner.advanced = 0.0f;
        modify->update(0.1f, 1.0f);
        EXPECT_NEAR(inner.advanced, c.expected, 1e-6f) << c.base << " " << c.move;
    }
    modify->clearInputs();
}

TEST_F(EntityFixture, TurningBlendsBySideAndMovesWithTheValueSet)
{
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    auto turn = makeNode<Ogre::AnimNodeTurnAround>("AnimNodeTurnAround", "Turn");
    ClipLeaf left(skeleton.run, 0.0f);
    ClipLeaf right(skeleton.run, 0.0f);
    turn->addInput(&left);
    turn->addInput(&right);
    turn->setBindValueName(TOgreName("Turn"));
    turn->attach(&entity);

    entity.getValueSet()->setInt(TOgreName("Turn"), 30);
    const float target = Ogre::Math::PI / 6.0f;
    EXPECT_NEAR(turn->getTargetAngle(), target, 1e-6f);
    turn->update(target, 1.0f); // turn speed 1 rad/s
    EXPECT_NEAR(right.getWeight(), 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(left.getWeight(), 0.0f);

    entity.getValueSet()->setInt(TOgreName("Turn"), 200);
    EXPECT_NEAR(turn->getTargetAngle(), Ogre::Math::HALF_PI, 1e-6f);

    // A new value set: the listener moves with it.
    auto fresh = std::make_shared<Ogre::AnyValueSet>();
    turn->detach();
    entity.setAnimState(fresh);
    turn->attach(&entity);
    fresh->setInt(TOgreName("Turn"), -45);
    EXPECT_NEAR(turn->getTargetAngle(), -Ogre::Math::PI / 4.0f, 1e-6f);

    turn->setMaxAngle(Ogre::Radian(0.0f)); // no maximum: no turn, no division
    turn->update(0.1f, 1.0f);
    EXPECT_FLOAT_EQ(left.getWeight(), 0.0f);
    EXPECT_FLOAT_EQ(right.getWeight(), 0.0f);
    turn->detach();
    turn->clearInputs();
}
// Registers a tree "name": Root (blend) -> an embedding node naming "embedded".
void registerEmbeddingTree(const char* name, const char* embedded)
{
    AnimTreeResource tree{TOgreName(name)};
    AnimNode* root = makeNode("AnimNodeBlendBase", "Root").release();
    auto* ref = makeNode<Ogre::AnimNodeRefResource>("AnimNodeRefResource", "Ref").release();
    ref->setRefResourceName(TOgreName(embedded));
    tree.addNode(root);
    tree.addNode(ref);
    root->addInput(ref);
    tree.setRoot(root);
    Ogre::AnimTreeResourceManager::getSingletonPtr()->parseTreeFile(treeFile({&tree}), TOgreName("e.animtree"));
}

TEST_F(EntityFixture, EmbeddedTreePlaysInPlaceOfItsNode)
{
    registerEmbeddingTree("Outer", "RunTree");
    ASSERT_TRUE(entity.loadAnimTree(TOgreName("Outer")));
    entity.setSkeletonInstance(&instance);
    auto* ref = Ogre::AnimNodeRefResource::castFrom(entity.getRoot()->getInput(0));
    ASSERT_NE(ref, nullptr);
    // The embedded copy plays from its stored root ("RunTree" stores the leaf).
    auto* inner = AnimNodeSkeleton::castFrom(ref->getRefRoot());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getAnimation(), skeleton.run);
    inner->play();
    entity.update(2.0f);
    EXPECT_NEAR(inner->getTimePosition(), 2.0f, 1e-5f);
    ASSERT_TRUE(instance.applyTree(1));
    EXPECT_NEAR(skeleton.skeleton.getBone("Spine")->getPosition().y, 3.0f, 1e-4f);
}

TEST_F(EntityFixture, TreeEmbeddingItselfIsRefused)
{
    registerEmbeddingTree("Loop", "Loop");
    registerEmbeddingTree("PingA", "PingB");
    registerEmbeddingTree("PingB", "PingA");
    for (const char* name : {"Loop", "PingA"})
    {
        AnimEntity looping;
        ASSERT_TRUE(looping.loadAnimTree(TOgreName(name)));
        looping.setSkeletonInstance(&instance); // returns: the chain of copies stops
        looping.update(0.1f);
    }
    EXPECT_TRUE(logged("节点树引用自身：Loop"));
    EXPECT_TRUE(logged("节点树引用自身：PingA") || logged("节点树引用自身：PingB"));
}
} // namespace

namespace
{
TEST_F(EntityFixture, TheAutomaticUpdateAndTheBindingAreReflected)
{
    Ogre::PropertySet* set = entity.getPropertySet();
    ASSERT_NE(set, nullptr);
    Ogre::Property* autoUpdate = set->findProperty(TOgreName("AutoUpdateAnimation"));
    ASSERT_NE(autoUpdate, nullptr);
    void* field = static_cast<char*>(entity.getPropertyBase()) + autoUpdate->getOffset();
    autoUpdate->fromString("true", field);
    EXPECT_TRUE(entity.isAutoUpdateAnimation());
    autoUpdate->fromString("false", field);
    EXPECT_FALSE(entity.isAutoUpdateAnimation());

    ASSERT_TRUE(entity.loadAnimTree(TOgreName("RunTree")));
    entity.setSkeletonInstance(&instance);
    for (const char* key : {"AnimState", "SkeletonInstance"})
    {
        Ogre::Property* reference = set->findProperty(TOgreName(key));
        ASSERT_NE(reference, nullptr) << key;
        EXPECT_NE(reference->toString(static_cast<char*>(entity.getPropertyBase()) + reference->getOffset()), "")
            << key;
    }
}
} // namespace
