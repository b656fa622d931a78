#pragma once
#include "engine/core/object/OgreObject.h"

#include <vector>

namespace Ogre
{
class AnimEntity;
class Skeleton;

// Makes a per-bone mask (one weight per bone, in bone-handle order) for a blend node.
class BoneWeightMethod : public OgreObject
{
    OGRE_DECLARE_CLASS(BoneWeightMethod)
public:
    using OgreObject::OgreObject;
    // Empty weights mean weight 1 for every bone.
    virtual void computeBoneWeights(AnimEntity* owner, std::vector<float>& weights) = 0;

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

protected:
    // The owner's skeleton; null when it has none.
    static Skeleton* skeletonOf(AnimEntity* owner);
};
} // namespace Ogre
