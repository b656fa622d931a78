#include "../AnimationTestSupport.h"

#include "engine/animation/skeleton/SkeletonInstance.h"

#include <gtest/gtest.h>

using namespace AnimTest;

namespace
{
TEST(ApplyToBoneAtoms, AddsWeightedTracksLikeOgre)
{
    TestSkeleton s;
    Ogre::BoneAtomList atoms(6);
    Ogre::applyToBoneAtoms(*s.run, atoms, 2.0f, 0.5f, 1.0f);
    EXPECT_NEAR(atoms[1].position.y, 1.0f, 1e-5f);
    const Ogre::Quaternion half(Ogre::Degree(45), Ogre::Vector3::UNIT_Z);
    EXPECT_TRUE(atoms[4].orientation.equals(half, Ogre::Radian(1e-4f)));
    EXPECT_EQ(atoms[0].position, Ogre::Vector3::ZERO);

    // A shorter list skips the tracks past its end.
    Ogre::BoneAtomList short2(2);
    Ogre::applyToBoneAtoms(*s.run, short2, 2.0f, 1.0f, 1.0f);
    EXPECT_NEAR(short2[1].position.y, 2.0f, 1e-5f);
}

TEST(SkeletonInstance, TreePoseReachesTheBonesOncePerFrame)
{
    TestSkeleton s;
    auto root = makeNode("AnimNodeBlendBase", "Root");
    ClipLeaf run(s.run, 2.0f);
    root->addInput(&run);
    Ogre::Ext::SkeletonInstance instance;
    instance.setSkeleton(&s.skeleton);
    instance.setTreeRoot(root.get());

    EXPECT_TRUE(instance.applyTree(1));
    Ogre::Bone* spine = s.skeleton.getBone("Spine");
    EXPECT_TRUE(spine->isManuallyControlled());
    EXPECT_NEAR(spine->getPosition().y, 3.0f, 1e-5f); // initial 1 plus 2 from "Run"
    EXPECT_FALSE(root->isDirty());
    EXPECT_NEAR(instance.getDerivedTransforms()[3].position.y, 5.0f, 1e-4f);

    EXPECT_FALSE(instance.applyTree(1)); // the same frame again: nothing
    EXPECT_EQ(run.calls, 1);

    // Atoms of another size leave the bones alone.
    instance.getBoneAtoms().resize(3);
    spine->setPosition(Ogre::Vector3(7, 7, 7));
    EXPECT_FALSE(instance.applyTree(2));
    EXPECT_EQ(spine->getPosition(), Ogre::Vector3(7, 7, 7));
    root->clearInputs();
}
} // namespace
