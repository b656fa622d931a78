#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <vector>

namespace Ogre
{
// The pose of one bone; a list holds one per bone, indexed by bone handle.
struct BoneAtom
{
    Vector3 position = Vector3::ZERO;
    Quaternion orientation = Quaternion::IDENTITY;
    Vector3 scale = Vector3::UNIT_SCALE;

    void reset()
    {
        position = Vector3::ZERO;
        orientation = Quaternion::IDENTITY;
        scale = Vector3::UNIT_SCALE;
    }
};

using BoneAtomList = std::vector<BoneAtom>;
} // namespace Ogre
