#pragma once
#include "engine/core/node/ComputeNode.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
// Drives (enable) or reads the transform of a movable object's scene node, local
// (relative) or in the world.
class EntityTransformNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(EntityTransformNode)
public:
    void compute(Plug* plug) override;
    static void registerProperties();

    OgreObject* mOutEntity = nullptr;
    Vector3 mOutPosition = Vector3::ZERO;
    Quaternion mOutRotation = Quaternion::IDENTITY;
    Vector3 mOutScale = Vector3::ZERO;
    OgreObject* mInEntity = nullptr;
    Vector3 mInPosition = Vector3::ZERO;
    Quaternion mInRotation = Quaternion::IDENTITY;
    Vector3 mInScale = Vector3::UNIT_SCALE;
    bool mRelative = true;
    bool mEnable = true;
};
} // namespace Ogre
