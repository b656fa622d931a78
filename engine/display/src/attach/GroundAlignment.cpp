#include "engine/display/attach/GroundAlignment.h"

#include "engine/collision/ICollisionSystem.h"

#include <OgreMath.h>
#include <OgreRay.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
const char* const GroundAlignment::RUN_POINT = "RunPoint_3";
const std::uint32_t GroundAlignment::GROUND_MASK = 0xFFFFFFBFu;
const float GroundAlignment::SNAP_SECONDS = 3.4028235e38f;

namespace
{
const float kTiny = 1.1920929e-07f;
const float kLimit = Degree(30.0f).valueRadians();
const float kSpeed = Degree(30.0f).valueRadians(); // a second

// acos(-y / |v|) - pi/2: how far the forward axis points up (positive) or down.
float tiltOf(const Vector3& forward)
{
    const float length = forward.length();
    if (length <= kTiny)
        return 0.0f;
    const float cosine = std::max(-1.0f, std::min(1.0f, -forward.y / length));
    return std::acos(cosine) - Math::HALF_PI;
}
} // namespace

bool GroundAlignment::groundNormalUnder(ICollisionWorld* world, const Vector3& position, float length,
                                        Vector3& normal)
{
    if (!world)
        return false;
    CollisionRayHit hit;
    if (!world->rayHit(Ray(position + Vector3(0, 2, 0), Vector3::NEGATIVE_UNIT_Y), length, hit, GROUND_MASK))
        return false;
    normal = hit.worldNormal();
    return true;
}

float GroundAlignment::targetTilt(const Vector3& normal, const Quaternion& parentOrientation, bool limit)
{
    if (normal == Vector3::UNIT_Y || normal.y <= 0.0f)
        return 0.0f;
    const Quaternion toNormal = Vector3::UNIT_Y.getRotationTo(normal);
    const Quaternion local = parentOrientation.Inverse() * toNormal * parentOrientation;
    float tilt = tiltOf(local * Vector3::UNIT_X);
    if (limit)
        tilt = std::max(-kLimit, std::min(kLimit, tilt));
    return tilt;
}

void GroundAlignment::headingAndTilt(const Quaternion& orientation, float& heading, float& tilt)
{
    const Vector3 forward = orientation * Vector3::UNIT_X;
    if (forward.length() <= kTiny)
    {
        heading = tilt = 0.0f;
        return;
    }
    heading = -std::atan2(forward.z, forward.x);
    tilt = tiltOf(forward);
}

void GroundAlignment::turnToGroundNormal(SceneNode* node, const Vector3& normal, bool align, bool limit,
                                         float seconds)
{
    if (!node || !align)
        return;
    float heading = 0.0f;
    float tilt = 0.0f;
    headingAndTilt(node->getOrientation(), heading, tilt);
    // The model hangs on the node that carries its heading: the slope is measured along
    // the heading, in the frame of the node's parent turned by it.
    const Node* parent = node->getParent();
    const Quaternion frame = (parent ? parent->_getDerivedOrientation() : Quaternion::IDENTITY) *
                             Quaternion(Radian(heading), Vector3::UNIT_Y);
    const float target = targetTilt(normal, frame, limit);
    if (seconds >= SNAP_SECONDS)
        tilt = target;
    else
    {
        const float step = seconds * kSpeed;
        tilt = tilt < target ? std::min(target, tilt + step) : std::max(target, tilt - step);
    }
    // Set rather than multiplied onto the present orientation, so a tilt is not applied
    // twice; the heading the model had is kept, also when it snaps.
    node->setOrientation(Quaternion(Radian(heading), Vector3::UNIT_Y) *
                         Quaternion(Radian(tilt), Vector3::UNIT_Z));
}
} // namespace Ogre
