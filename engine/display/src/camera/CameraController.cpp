#include "engine/display/camera/CameraController.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/math/MathAdditions.h"
#include "engine/display/facade/DisplayLayer.h"

#include <OgreCamera.h>
#include <OgreRay.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ogre
{
namespace
{
const float kEpsilon = 1.1920929e-7f;
const float kNoWater = -3.4028235e38f;
const std::uint32_t kWaterMask = 0x40;

float clampTo(float value, float low, float high)
{
    if (value < low)
        value = low;
    return value > high ? high : value;
}

float wrapped(float angle)
{
    wrapAngle(angle);
    return angle;
}

// Towards target by at most step, never past it.
float towards(float value, float target, float step)
{
    if (value < target)
        return std::min(value + step, target);
    return std::max(value - step, target);
}

// A yaw turned towards ±pi: away from 0 on the side it lies.
float yawTowardsBehind(float yaw, float step)
{
    const float target = yaw >= 0.0f ? Math::PI : -Math::PI;
    if (std::fabs(yaw - target) <= kEpsilon)
        return yaw;
    return towards(yaw, target, step);
}

Vector3 orbitDirection(float yaw, float pitch)
{
    return Vector3(std::sin(pitch) * std::cos(yaw), std::cos(pitch), std::sin(pitch) * std::sin(yaw));
}
} // namespace

CameraController::CameraController()
{
    setDistanceYawPitch(10.0f, Math::PI, 0.78f);
}

CameraController::~CameraController()
{
    mActive = false;
}

ICollisionWorld* CameraController::world() const
{
    return mWorld ? mWorld : mainCollisionWorld();
}

void CameraController::applyActivityRule()
{
    if (!mCamera || !mTarget)
    {
        mActive = false;
        return;
    }
    if (!mActive && mEnabled)
    {
        mActiveTime = 0.0f;
        mActive = true;
    }
}

void CameraController::enable()
{
    mEnabled = true;
    applyActivityRule();
}

void CameraController::disable()
{
    mEnabled = false;
    mActive = false;
}

void CameraController::setCamera(Camera* camera)
{
    mCamera = camera;
    applyActivityRule();
}

void CameraController::setTarget(SceneNode* target)
{
    mTarget = target;
    applyActivityRule();
}

void CameraController::setDistance(float distance)
{
    mOrbit.x = clampTo(distance, mMinDistance, mMaxDistance);
}

void CameraController::setYaw(float yaw)
{
    mOrbit.y = wrapped(yaw);
}

void CameraController::setPitch(float pitch)
{
    mOrbit.z = clampTo(pitch, MIN_PITCH, Math::PI - MIN_PITCH);
}

void CameraController::setDistanceYawPitch(float distance, float yaw, float pitch)
{
    setDistance(distance);
    setYaw(yaw);
    setPitch(pitch);
}

void CameraController::setMaxDistance(float distance)
{
    mMaxDistance = distance;
    setDistance(mOrbit.x);
}

void CameraController::zoom(float delta)
{
    setDistance(mOrbit.x + delta);
}

void CameraController::turnYaw(float delta)
{
    setYaw(mOrbit.y + delta);
}

void CameraController::turnPitch(float delta)
{
    setPitch(mOrbit.z + delta);
}

void CameraController::setFreeDirection(bool on, float pitchA, float pitchB)
{
    mFreeDirection = on;
    mFreePitchA = pitchA;
    mFreePitchB = pitchB;
}

void CameraController::setMode(int mode)
{
    if (mode == mMode)
        return;
    if (mode == 1)
    {
        mOrbit = getCurrentOrbit();
        mOrbit.y = wrapped(mCurrentYaw + mTargetYaw);
    }
    else if (mMode == 1)
        mOrbit = getCurrentOrbit();
    mMode = mode;
}

void CameraController::sampleTarget()
{
    const Vector3 facing = mTarget->_getDerivedOrientation() * Vector3::UNIT_X;
    const float length = facing.length();
    if (length <= kEpsilon)
        mTargetYaw = mTargetPitch = 0.0f;
    else
    {
        mTargetYaw = -std::atan2(facing.z, facing.x);
        mTargetPitch = std::acos(clampTo(-facing.y / length, -1.0f, 1.0f)) - Math::HALF_PI;
    }
    mTargetMovement = mTarget->getPosition() - mLastTargetPosition;
    mLastTargetPosition = mTarget->getPosition();
    mTargetPosition = mTarget->_getDerivedPosition();
}

void CameraController::placeCamera(const Vector3& position, const Vector3& direction)
{
    Vector3 look = direction;
    if (look.length() > 1e-8f)
        look.normalise();
    if (SceneNode* node = mCamera->getParentSceneNode())
    {
        node->setPosition(position);
        node->setDirection(look, Node::TS_WORLD, Vector3::NEGATIVE_UNIT_Z);
        node->_update(true, false);
    }
}

void CameraController::update(float seconds)
{
    if (!mActive)
        return;
    ICollisionWorld* collision = world();
    sampleTarget();
    // Water under the target.
    mWaterHeight = kNoWater;
    CollisionRayHit water;
    if (collision && collision->rayHit(Ray(Vector3(mTargetPosition.x, 10000.0f, mTargetPosition.z),
                                           Vector3::NEGATIVE_UNIT_Y),
                                       20000.0f, water, kWaterMask))
        mWaterHeight = 10000.0f - water.distance;

    const bool moved = mTargetMovement != Vector3::ZERO;
    mCurrentDistance = mOrbit.x;
    mCurrentPitch = mOrbit.z;
    switch (mMode)
    {
    case 0:
        mCurrentYaw = mOrbit.y;
        break;
    case 1:
        mCurrentYaw = wrapped(mOrbit.y - mTargetYaw);
        break;
    case 2:
    case 3:
        if (mMode == 2 || moved)
        {
            const float step = mMode == 2 ? mRateA.y * seconds : mRateB.y * mTargetMovement.length();
            const float turned = yawTowardsBehind(wrapped(mCurrentYaw + mTargetYaw), step);
            mOrbit.y = turned;
            mCurrentYaw = wrapped(turned - mTargetYaw);
        }
        break;
    default:
        break;
    }

    if (mPitchHold && moved)
    {
        if (mHeldPitch >= mOrbit.z)
        {
            mPitchHold = false;
            mCurrentPitch = mOrbit.z;
            mHeldPitch = mPitchHoldDelta = 0.0f;
        }
        else
        {
            mCurrentPitch = towards(mCurrentPitch, mHeldPitch, mRateB.z * mTargetMovement.length());
            mOrbit.z = mCurrentPitch;
            if (mCurrentPitch == mHeldPitch)
                mPitchHold = false;
        }
    }

    float lookY = mTargetPosition.y + mLookAtHeight;
    if (mWaterHeight != kNoWater && mTargetPosition.y >= mWaterHeight - (mMinDistance + 2.0f))
        lookY = std::max(lookY, mWaterHeight + mLookAtHeight);
    mLookAt = Vector3(mTargetPosition.x, lookY, mTargetPosition.z);

    mAppliedYaw = wrapped(mCurrentYaw + mAngleOffset.x);
    if (mPitchHold && mHeldPitch <= mCurrentPitch)
    {
        mPitchHoldDelta = mCurrentPitch - mHeldPitch;
        mAppliedPitch = wrapped(mHeldPitch + mAngleOffset.y);
    }
    else
    {
        mPitchHold = false;
        mHeldPitch = mPitchHoldDelta = 0.0f;
        mAppliedPitch = wrapped(mCurrentPitch + mAngleOffset.y);
    }
    const Vector3 direction = orbitDirection(mAppliedYaw, mAppliedPitch);
    std::vector<SphereSweepHit> hits;
    const std::uint32_t mask = mGroundFollowOff ? 0xFFFFFFFFu : 0xFFFFFFBFu;
    if (collision &&
        collision->sweepSphere(mLookAt, direction, mMinDistance, std::max(mAppliedDistance, mCurrentDistance), mask,
                               hits) &&
        !hits.empty())
    {
        const SphereSweepHit& nearest = hits.front();
        const bool onWater = (nearest.queryFlags & kWaterMask) != 0;
        if (mAppliedDistance >= nearest.distance)
            mAppliedDistance = nearest.distance;
        else
            mAppliedDistance = towards(mAppliedDistance, nearest.distance, mRateA.x * seconds);
        if (mAppliedPitch > Math::HALF_PI && !mPitchHold && !moved && mOptionB && (!onWater || mGroundFollowOff))
        {
            mPitchHold = true;
            mHeldPitch = mAppliedPitch;
            mPitchHoldDelta = 0.0f;
        }
    }
    else
        mAppliedDistance = towards(mAppliedDistance, mCurrentDistance, mRateA.x * seconds);

    Vector3 position = mLookAt + direction * mAppliedDistance;
    const float lookPitch = mPitchHold ? mHeldPitch + mPitchHoldDelta : mAppliedPitch;
    const Vector3 look = -orbitDirection(mAppliedYaw, lookPitch);

    if (!mGroundFollowOff && collision)
    {
        std::vector<SphereQueryHit> waters;
        if (collision->sphereQuery(position, mMinDistance, kWaterMask, waters) && !waters.empty())
        {
            const float surface = waters.front().surfaceHeight;
            if (surface > position.y)
            {
                // Under the surface, unless something solid is in the way there.
                const Vector3 below(position.x, surface - mMinDistance, position.z);
                position.y = collision->sphereTest(below, mMinDistance, 0xFFFFFFBFu) ? surface + mMinDistance
                                                                                       : surface - mMinDistance;
            }
            else
                position.y = surface + mMinDistance;
        }
    }
    placeCamera(position, look);

    if (mDebugDrawOnce)
    {
        if (ICollisionSystem* system = ICollisionSystem::getSingletonPtr())
            if (ICollisionDebugDrawer* drawer = system->getDebugDrawer())
                drawer->drawEllipsoid(position, mMinDistance, ColourValue::Red, Vector3::UNIT_SCALE,
                                      Quaternion::IDENTITY);
        mDebugDrawOnce = false;
    }
}
} // namespace Ogre
