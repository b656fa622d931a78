#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class ICollisionWorld;
class SceneNode;

// Tilts a model to the slope under it: models whose skeleton has the bone "RunPoint_3"
// lean forward or back along their heading, at most 30 degrees, easing at 30 degrees a
// second.
class GroundAlignment
{
public:
    static const char* const RUN_POINT;     // "RunPoint_3"
    static const std::uint32_t GROUND_MASK; // 0xFFFFFFBF
    // Snaps at once instead of easing.
    static const float SNAP_SECONDS; // 3.4028235e38

    // The face normal of the ground under `position` (a ray from 2 above, `length`
    // long); false on a miss or without a world.
    static bool groundNormalUnder(ICollisionWorld* world, const Vector3& position, float length,
                                  Vector3& normal);
    // The tilt (radians, about the model's z axis) that lines the model's forward axis up
    // with the slope of `normal`, in the frame of a parent of the given orientation.
    static float targetTilt(const Vector3& normal, const Quaternion& parentOrientation, bool limit);
    // Heading and tilt of an orientation's forward axis.
    static void headingAndTilt(const Quaternion& orientation, float& heading, float& tilt);
    // Eases the node's tilt toward the slope along its heading, keeping the heading.
    // Nothing without a node or without `align`.
    static void turnToGroundNormal(SceneNode* node, const Vector3& normal, bool align, bool limit,
                                   float seconds);
};
} // namespace Ogre
