#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <map>
#include <vector>

namespace Ogre
{
class Skeleton;

namespace Ext
{
// The reflected form of an OGRE skeleton ("Skeleton", under "Resource"); its bones and
// animations are filed under it. Skeleton instances use SkeletonInstanceAdapter.
class SkeletonAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(SkeletonAdapter)

public:
    explicit SkeletonAdapter(Skeleton* skeleton) : RenderObjectAdapter(skeleton) {}

    static SkeletonAdapter* of(Skeleton* skeleton);
    // Drops the adapters of the skeleton, its bones and its animations.
    static void forget(Skeleton* skeleton);
    static void createPropertySet();

    Skeleton& getSkeleton() const { return *static_cast<Skeleton*>(mTarget); }
    virtual void refreshChildren();

    std::vector<OgreObject*> mBones;
    std::vector<OgreObject*> mRootBones;
    std::map<TOgreName, OgreObject*> mAnimations;
};
} // namespace Ext
} // namespace Ogre
