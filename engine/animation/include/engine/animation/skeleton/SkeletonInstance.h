#pragma once
#include "engine/animation/skeleton/BoneAtom.h"
#include "engine/core/object/OgreObject.h"

#include <vector>

namespace Ogre
{
class AnimNodeBase;
class Skeleton;

namespace Ext
{
// The tree side of an entity's skeleton. OGRE cannot run a tree inside its entity
// update, so the bones of a tree-driven skeleton are manually controlled and this
// record writes the tree's pose onto them once a frame, before the entity is queued.
class SkeletonInstance : public OgreObject
{
    OGRE_DECLARE_CLASS(SkeletonInstance)
public:
    struct DerivedTransform
    {
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
        Vector3 scale = Vector3::UNIT_SCALE;
    };

    explicit SkeletonInstance(const TOgreName& name = TOgreName()) : OgreObject(name) {}

    // The skeleton whose bones the tree drives (OGRE's instance of the entity); not owned.
    // Its bones become manually controlled; the atom list takes one atom per bone.
    void setSkeleton(Skeleton* skeleton);
    Skeleton* getSkeleton() const { return mSkeleton; }
    void setTreeRoot(AnimNodeBase* root) { mRoot = root; }
    AnimNodeBase* getTreeRoot() const { return mRoot; }

    // Once a frame (a repeated frame number does nothing): resets the atoms to the
    // bones' initial pose, fills them from the root, writes them to the bones and keeps
    // the bones' derived transforms. False when nothing was applied.
    bool applyTree(unsigned long frameNumber);

    BoneAtomList& getBoneAtoms() { return mAtoms; }
    const std::vector<DerivedTransform>& getDerivedTransforms() const { return mDerived; }

private:
    Skeleton* mSkeleton = nullptr;
    AnimNodeBase* mRoot = nullptr;
    BoneAtomList mAtoms;
    std::vector<DerivedTransform> mDerived;
    unsigned long mLastFrame = ~0ul;
};
} // namespace Ext
} // namespace Ogre
