#include "../AnimationTestSupport.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/mask/AnimNodeBlendByBoneParts.h"
#include "engine/animation/mask/AnimNodeBlendPerBone.h"
#include "engine/animation/mask/BoneWeightMethodByPatternName.h"
#include "engine/animation/mask/BoneWeightMethodByStartBone.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/values/AnyValueSet.h"

#include <gtest/gtest.h>

using namespace AnimTest;
using Ogre::BoneWeightMethodByPatternName;
using Ogre::TOgreName;
using Ogre::Vector3;

namespace
{
TEST(BoneWeightMethodByPatternName, PatternIsAPrefixWithSingleWildcards)
{
    struct Case
    {
        const char* pattern;
        const char* bone;
        bool match;
    };
    const Case cases[] = {{"Spine", "Spine", true},   {"Spine", "Spine1", true}, {"Spine", "Spine2", true},
                          {"Spin?", "Spine", true},   {"Spin?", "Spins", true},  {"Spin?", "Spin", false},
                          {"Arm?", "Arm1Twist", true}, {"Arm?", "Arm", false},   {"spine", "Spine", false}};
    for (const Case& c : cases)
        EXPECT_EQ(BoneWeightMethodByPatternName::matches(c.pattern, c.bone), c.match) << c.pattern << " " << c.bone;
}

struct MaskFixture : ::testing::Test
{
    void SetUp() override
    {
        instance.setSkeleton(&skeleton.skeleton);
        entity.setSkeletonInstance(&instance);
        entity.setAnimState(values);
    }
    // A clip that holds each listed bone at a fixed offset.
    Ogre::Animation* constantClip(const char* name, std::initializer_list<std::pair<unsigned short, Vector3>> moves)
    {
        Ogre::Animation* clip = skeleton.skeleton.createAnimation(name, 1.0f);
        for (const auto& move : moves)
        {
            Ogre::NodeAnimationTrack* track = clip->createNodeTrack(move.first);
            track->createNodeKeyFrame(0.0f)->setTranslate(move.second);
            track->createNodeKeyFrame(1.0f)->setTranslate(move.second);
        }
        return clip;
    }

    TestSkeleton skeleton;
    Ogre::Ext::SkeletonInstance instance;
    Ogre::AnimEntity entity;
    std::shared_ptr<Ogre::AnyValueSet> values = std::make_shared<Ogre::AnyValueSet>();
};

TEST_F(MaskFixture, StartBoneRampsDownTheChain)
{
    Ogre::BoneWeightMethodByStartBone method;
    method.setStartBone(TOgreName("Spine"));
    method.setIncrease(0.3f);
    std::vector<float> weights;
    method.computeBoneWeights(&entity, weights);
    const float expected[] = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
    ASSERT_EQ(weights.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(weights[i], expected[i], 1e-6f) << i;

    method.setStartBone(TOgreName("Tail"));
    method.computeBoneWeights(&entity, weights);
    EXPECT_EQ(weights, std::vector<float>(6, 0.0f));
    method.computeBoneWeights(nullptr, weights);
    EXPECT_TRUE(weights.empty());
}

TEST_F(MaskFixture, PartOverridesTheBaseOnlyWhereItsMaskIs)
{
    Ogre::Animation* base = constantClip("Base", {{0, Vector3(1, 0, 0)}, {1, Vector3(1, 0, 0)}, {4, Vector3(1, 0, 0)}});
    Ogre::Animation* upper = constantClip("Upper", {{0, Vector3(0, 0, 9)}, {4, Vector3(0, 0, 7)}});
    auto node = makeNode<Ogre::AnimNodeBlendByBoneParts>("AnimNodeBlendByBoneParts", "Parts");
    ASSERT_TRUE(node);
    ClipLeaf legs(base, 0.5f);
    ClipLeaf arms(upper, 0.5f);
    node->addInput(&legs);
    node->addInput(&arms);
    node->getParts().resize(2);
    auto* arm = new BoneWeightMethodByPatternName;
    arm->setPattern(TOgreName("Arm"));
    node->getParts()[1].setWeightMethod(Ogre::OgreObjectPtr(arm));
    node->setBindValueName(TOgreName("Upper"));
    node->attach(&entity);
    values->setInt(TOgreName("Upper"), 1);
    node->update(0.3f, 1.0f); // the part fades in over the blend time
    EXPECT_FLOAT_EQ(arms.getWeight(), 1.0f);

    Ogre::BoneAtomList atoms(6);
    node->getBontAtomList(atoms, 1.0f);
    EXPECT_EQ(atoms[0].position, Vector3(1, 0, 0)); // the root from the base alone
    EXPECT_EQ(atoms[1].position, Vector3(1, 0, 0));
    EXPECT_EQ(atoms[4].position, Vector3(0, 0, 7)); // the arm from the part alone

    // Parts and inputs of different counts add nothing and say so.
    node->getParts().resize(3);
    Ogre::BoneAtomList untouched(6);
    node->getBontAtomList(untouched, 1.0f);
    EXPECT_EQ(untouched[0].position, Vector3::ZERO);
    EXPECT_TRUE(logged("BonePartsInfo的数量和子节点的数量不一致，不做混合处理:AnimNodeBlendByBoneParts::getBontAtomList"));
    node->detach();
    node->clearInputs();
}

TEST_F(MaskFixture, PerBoneInputsOverrideInOrder)
{
    Ogre::Animation* first = constantClip("First", {{1, Vector3(1, 0, 0)}});
    Ogre::Animation* second = constantClip("Second", {{1, Vector3(0, 2, 0)}, {4, Vector3(0, 0, 3)}});
    auto node = makeNode<Ogre::AnimNodeBlendPerBone>("AnimNodeBlendPerBone", "PerBone");
    ClipLeaf a(first, 0.5f);
    ClipLeaf b(second, 0.5f);
    node->addInput(&a);
    node->addInput(&b);
    auto* arm = new BoneWeightMethodByPatternName;
    arm->setPattern(TOgreName("Arm"));
    node->setWeightMethod(arm);
    node->attach(&entity);
    a.setWeight(1.0f);
    b.setWeight(1.0f);
    Ogre::BoneAtomList atoms(6);
    node->getBontAtomList(atoms, 1.0f);
    EXPECT_EQ(atoms[1].position, Vector3::ZERO); // masked out for both
    EXPECT_EQ(atoms[4].position, Vector3(0, 0, 3));

    node->setWeightMethod(nullptr); // an empty mask: the last input replaces everything
    node->attach(&entity);
    a.setWeight(1.0f);
    b.setWeight(1.0f);
    Ogre::BoneAtomList full(6);
    node->getBontAtomList(full, 1.0f);
    EXPECT_EQ(full[1].position, Vector3(0, 2, 0));
    node->clearInputs();
}
} // namespace
