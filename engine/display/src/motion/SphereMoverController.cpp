#include "engine/display/motion/SphereMoverController.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/math/MathAdditions.h"

#include <OgrePlane.h>
#include <OgreRay.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
const float kEpsilon = 1.1920929e-7f;
const Vector3 kScale(1.0f, SphereMoverController::VERTICAL_SCALE, 1.0f);
const float kMaxSlopeDegrees = 50.0f;
const float kStandProbe = 1.55f;
const float kGroundProbe = 0.8f;
const float kOverlapRadius = 0.95f;
const float kOverlapDistance = 0.59f;
const int kPushOutPasses = 6;

ICollisionDebugDrawer* debugDrawer()
{
    ICollisionSystem* system = ICollisionSystem::getSingletonPtr();
    return system ? system->getDebugDrawer() : nullptr;
}

float degreesFromUp(const Vector3& n)
{
    const float dot = n.dotProduct(Vector3::UNIT_Y);
    if (dot <= -1.0f)
        return 180.0f;
    if (dot >= 1.0f)
        return 0.0f;
    return Radian(std::acos(dot)).valueDegrees();
}

bool differs(const DirectedMagnitude& a, const DirectedMagnitude& b)
{
    return std::fabs(a.x - b.x) > 0.001f || std::fabs(a.y - b.y) > 0.001f || std::fabs(a.z - b.z) > 0.001f ||
           std::fabs(a.w - b.w) > kEpsilon;
}
} // namespace

bool SphereMoverController::move(float seconds, MoverState& state, MoverResult& result)
{
    mState = &state;
    mResult = &result;
    seconds = std::min(std::max(seconds, 0.0f), 1.0f);
    // The steps work on the ellipsoid's centre.
    state.position.y += HALF_HEIGHT;
    ICollisionDebugDrawer* drawer = debugDrawer();
    if (drawer)
    {
        drawer->clear();
        drawer->drawEllipsoid(state.position, RADIUS, ColourValue(1, 0, 0, 0.1f), kScale, Quaternion::IDENTITY);
    }

    const DirectedMagnitude walk = state.walkStep(seconds);
    DirectedMagnitude total;
    if (DirectedMagnitude::isNonZero(walk))
        total = DirectedMagnitude::add(total, collideAndSlide(walk, state.position, 0));

    const DirectedMagnitude fall = state.accelerate(seconds);
    result.landedFraction = 0.0f;
    if (DirectedMagnitude::isNonZero(fall))
        total = DirectedMagnitude::add(total, fallStep(state.position + total.vector(), fall));
    else
    {
        result.status = MoverResult::IN_AIR;
        result.normal = Vector3::ZERO;
        result.groundDistance = MoverResult::NO_GROUND;
    }
    Vector3 centre = state.position + total.vector();
    for (int pass = 0; pass < kPushOutPasses && pushOut(centre); ++pass)
    {
    }
    if (drawer)
        drawer->drawEllipsoid(centre, RADIUS, ColourValue(0, 1, 0, 0.1f), kScale, Quaternion::IDENTITY);
    state.position.y -= HALF_HEIGHT;
    result.position = centre - Vector3(0, HALF_HEIGHT, 0);
    return true;
}

EllipsoidSweepResult SphereMoverController::sweep(const Vector3& centre, const DirectedMagnitude& motion)
{
    ICollisionWorld* world = mState->collisionWorld;
    if (!world)
        return EllipsoidSweepResult();
    return world->sweepEllipsoid(centre, RADIUS, kScale, motion, GROUND_MASK, mResult->touched);
}

DirectedMagnitude SphereMoverController::projectOnPlane(const Vector3& n, const DirectedMagnitude& v)
{
    if (v.w <= kEpsilon)
        return DirectedMagnitude::ZERO;
    const Vector3 d = v.direction();
    Vector3 r = d - 2.0f * d.dotProduct(n) * n;
    if (r.length() > 1e-8f)
        r.normalise();
    const Vector3 inPlane = r - r.dotProduct(n) * n;
    return DirectedMagnitude::fromVector(inPlane * v.w);
}

DirectedMagnitude SphereMoverController::collideAndSlide(const DirectedMagnitude& motion, const Vector3& centre,
                                                         int depth)
{
    if (!DirectedMagnitude::isNonZero(motion) || depth >= MAX_SLIDE_DEPTH)
        return DirectedMagnitude::ZERO;
    mResult->touched.clear();
    const EllipsoidSweepResult hit = sweep(centre, motion);
    if (hit.hit)
    {
        const DirectedMagnitude moved = DirectedMagnitude::make(motion.direction(), motion.w * hit.fraction);
        DirectedMagnitude out = moved;
        const Vector3 newCentre = centre + moved.vector();
        if (hit.fraction < 1.0f)
        {
            const DirectedMagnitude rest = DirectedMagnitude::make(motion.direction(), (1.0f - hit.fraction) * motion.w);
            const DirectedMagnitude slide = projectOnPlane(hit.normal, rest);
            if (ICollisionDebugDrawer* drawer = debugDrawer())
            {
                drawer->drawLine(newCentre, newCentre + hit.normal, ColourValue::Blue, ColourValue::Blue);
                drawer->drawLine(newCentre, newCentre + slide.vector(), ColourValue::Green, ColourValue::Green);
            }
            if (differs(slide, motion))
                out = DirectedMagnitude::add(out, collideAndSlide(slide, newCentre, depth + 1));
            else
                out = DirectedMagnitude::add(out, slide);
        }
        return out;
    }
    if (mResult->status == MoverResult::LANDED && depth == 0)
    {
        // Walking on the ground: follow its slope when that finds a way.
        const DirectedMagnitude along = collideAndSlide(projectOnPlane(mResult->normal, motion), centre, 1);
        return std::fabs(along.y * along.w) < kEpsilon ? motion : along;
    }
    return motion;
}

bool SphereMoverController::isStandable(const Vector3& point, const Vector3& n) const
{
    if (degreesFromUp(n) <= kMaxSlopeDegrees)
        return true;
    ICollisionWorld* world = mState ? mState->collisionWorld : nullptr;
    CollisionRayHit hit;
    if (!world || !world->rayHit(Ray(point, Vector3::NEGATIVE_UNIT_Y), kStandProbe, hit, GROUND_MASK))
        return false;
    return degreesFromUp(hit.worldNormal()) <= kMaxSlopeDegrees;
}

DirectedMagnitude SphereMoverController::fallStep(const Vector3& centre, const DirectedMagnitude& fall)
{
    mResult->status = MoverResult::IN_AIR;
    mResult->groundDistance = MoverResult::NO_GROUND;
    mResult->touched.clear();
    const EllipsoidSweepResult hit = sweep(centre, fall);
    if (hit.hit)
    {
        mResult->normal = hit.normal;
        const DirectedMagnitude moved = DirectedMagnitude::make(fall.direction(), fall.w * hit.fraction);
        const Vector3 newCentre = centre + moved.vector();
        if (isStandable(newCentre, hit.normal) || hit.normal.y < 0.0f)
        {
            mResult->landedFraction = 1.0f - hit.fraction;
            mState->velocity.w = 0.0f;
            mResult->status = MoverResult::LANDED;
            return moved;
        }
        // Too steep: slide down it.
        const DirectedMagnitude rest =
            projectOnPlane(hit.normal, DirectedMagnitude::make(fall.direction(), (1.0f - hit.fraction) * fall.w));
        const DirectedMagnitude slide = collideAndSlide(rest, newCentre, 0);
        if (DirectedMagnitude::isNonZero(slide))
        {
            mResult->slide = slide;
            mResult->status = MoverResult::SLIDING;
        }
        else
        {
            mState->velocity.w = 0.0f;
            mResult->status = MoverResult::LANDED;
        }
        return DirectedMagnitude::add(moved, slide);
    }
    mResult->status = MoverResult::IN_AIR;
    std::set<ICollisionObject*> probed;
    ICollisionWorld* world = mState->collisionWorld;
    const EllipsoidSweepResult ground =
        world ? world->sweepEllipsoid(centre, RADIUS, kScale, DirectedMagnitude(0, -1, 0, kGroundProbe), GROUND_MASK,
                                      probed)
              : EllipsoidSweepResult();
    if (ground.hit)
    {
        mResult->normal = ground.normal;
        mResult->groundDistance = ground.fraction * kGroundProbe;
    }
    else
    {
        mResult->normal = Vector3::ZERO;
        mResult->groundDistance = MoverResult::NO_GROUND;
    }
    return fall;
}

bool SphereMoverController::pushOut(Vector3& centre) const
{
    ICollisionWorld* world = mState->collisionWorld;
    if (!world)
        return false;
    std::vector<CollisionTriangles> meshes;
    world->overlapSphere(kOverlapRadius, centre, GROUND_MASK, meshes);
    bool overlap = false;
    Vector3 corrected = centre;
    for (const CollisionTriangles& mesh : meshes)
    {
        const Matrix4 transform = mesh.object ? mesh.object->getWorldTransform() : Matrix4::IDENTITY;
        for (std::uint32_t i = 0; i + 2 < mesh.indexCount; i += 3)
        {
            Vector3 corners[3];
            for (int k = 0; k < 3; ++k)
            {
                corners[k] = transform * mesh.vertices[mesh.indices[i + k]] - centre;
                corners[k].y /= VERTICAL_SCALE;
            }
            const Plane plane(corners[0], corners[1], corners[2]);
            Vector3 closest;
            if (closestPointOnTriangle(Vector3::ZERO, corners[0], corners[1], corners[2], closest) >= kOverlapDistance)
                continue;
            // The last overlapping triangle decides.
            Vector3 move = plane.normal * (RADIUS - plane.getDistance(Vector3::ZERO));
            move.y *= VERTICAL_SCALE;
            corrected = centre + move;
            overlap = true;
        }
    }
    centre = corrected;
    return overlap;
}
} // namespace Ogre
