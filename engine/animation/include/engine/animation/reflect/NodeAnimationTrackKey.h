#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
// The key record of node tracks as the editors see it.
struct NodeAnimationTrackKey
{
    Vector3 translation = Vector3::ZERO;
    Vector3 scale = Vector3::UNIT_SCALE;
    Quaternion rotation = Quaternion::IDENTITY;

    // "NodeAnimationTrackKey": "位置", "缩放", "旋转" over the fields.
    static void createPropertySet();
};
} // namespace Ogre
