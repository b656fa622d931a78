#include "engine/animation/skeleton/SkeletonInstance.h"

#include "engine/animation/tree/AnimNodeBase.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>

namespace Ogre
{
namespace Ext
{
void SkeletonInstance::setSkeleton(Skeleton* skeleton)
{
    mSkeleton = skeleton;
    mLastFrame = ~0ul;
    const unsigned short count = skeleton ? skeleton->getNumBones() : 0;
    mAtoms.assign(count, BoneAtom());
    mDerived.assign(count, DerivedTransform());
    for (unsigned short i = 0; i < count; ++i)
        skeleton->getBone(i)->setManuallyControlled(true);
}

bool SkeletonInstance::applyTree(unsigned long frameNumber)
{
    if (!mSkeleton || !mRoot || frameNumber == mLastFrame)
        return false;
    mLastFrame = frameNumber;
    const unsigned short count = mSkeleton->getNumBones();
    // A list made for another skeleton would write poses onto the wrong bones.
    if (mAtoms.size() != count)
        return false;
    for (unsigned short i = 0; i < count; ++i)
    {
        const Bone* bone = mSkeleton->getBone(i);
        BoneAtom& atom = mAtoms[i];
        atom.position = bone->getInitialPosition();
        atom.orientation = bone->getInitialOrientation();
        atom.scale = bone->getInitialScale();
    }
    mRoot->getBontAtomList(mAtoms, 1.0f);
    mRoot->setDirty(false);
    for (unsigned short i = 0; i < count; ++i)
    {
        Bone* bone = mSkeleton->getBone(i);
        const BoneAtom& atom = mAtoms[i];
        bone->setPosition(atom.position);
        bone->setOrientation(atom.orientation);
        bone->setScale(atom.scale);
        bone->needUpdate();
    }
    mSkeleton->_notifyManualBonesDirty();
    mSkeleton->_updateTransforms();
    mDerived.resize(count);
    for (unsigned short i = 0; i < count; ++i)
    {
        const Bone* bone = mSkeleton->getBone(i);
        mDerived[i].position = bone->_getDerivedPosition();
        mDerived[i].orientation = bone->_getDerivedOrientation();
        mDerived[i].scale = bone->_getDerivedScale();
    }
    return true;
}
} // namespace Ext
} // namespace Ogre
