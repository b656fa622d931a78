#include "engine/display/motion/PointMoverController.h"

#include "engine/collision/ICollisionSystem.h"

#include <OgreRay.h>

#include <algorithm>

namespace Ogre
{
namespace
{
const float kClimb = 2.0f;       // the ray starts this far above the target
const float kRayReserve = 2.8f;  // added to the fall for the ray's length
} // namespace

bool PointMoverController::move(float seconds, MoverState& state, MoverResult& result)
{
    mState = &state;
    mResult = &result;
    result.status = MoverResult::IN_AIR;
    result.groundDistance = MoverResult::NO_GROUND;
    result.touched.clear();

    const DirectedMagnitude walk = state.walkStep(seconds);
    DirectedMagnitude total;
    if (DirectedMagnitude::isNonZero(walk))
    {
        total = walk;
        // Walking uphill: gravity does not pile up meanwhile.
        if (walk.y * walk.w > 0.0f)
            state.velocity = DirectedMagnitude::ZERO;
    }
    const DirectedMagnitude fall = state.accelerate(seconds);
    if (DirectedMagnitude::isNonZero(fall))
        total = DirectedMagnitude::add(total, groundStep(state.position + total.vector(), fall));
    result.position = state.position + total.vector();
    return true;
}

DirectedMagnitude PointMoverController::groundStep(const Vector3& target, const DirectedMagnitude& fall)
{
    CollisionRayHit hit;
    const Ray ray(target + Vector3(0, kClimb, 0), fall.direction());
    ICollisionWorld* world = mState->collisionWorld;
    if (!world || !world->rayHit(ray, fall.w + kRayReserve, hit, GROUND_MASK))
    {
        mResult->status = MoverResult::IN_AIR;
        mResult->normal = Vector3::ZERO;
        return fall;
    }
    mResult->normal = hit.worldNormal();
    if (hit.distance <= fall.w + kClimb)
    {
        // Reached in this step, or up to 2 above the target: stand on it.
        mState->velocity = DirectedMagnitude::ZERO;
        mResult->status = MoverResult::LANDED;
        mResult->groundDistance = 0.0f;
        mResult->touched.insert(hit.object);
        return DirectedMagnitude::make(fall.direction(), hit.distance - kClimb);
    }
    mResult->status = MoverResult::IN_AIR;
    mResult->groundDistance = hit.distance - kClimb;
    return fall;
}
} // namespace Ogre
