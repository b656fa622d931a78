#include "engine/display/camera/CameraController2D.h"

#include "engine/core/math/MathAdditions.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace Ogre
{
void CameraController2D::update(float)
{
    if (!mActive)
        return;
    sampleTarget();
    switch (mMode)
    {
    case 0:
        mAppliedDistance = mOrbit.x;
        mAppliedYaw = mOrbit.y;
        mAppliedPitch = mOrbit.z;
        break;
    case 1:
        mAppliedDistance = mOrbit.x;
        mAppliedPitch = mOrbit.z;
        mAppliedYaw = mOrbit.y - mTargetYaw;
        wrapAngle(mAppliedYaw);
        break;
    default:
        mAppliedDistance = mOrbit.x;
        break;
    }
    mLookAt = mTargetPosition + Vector3(0, mLookAtHeight + 2.0f, 0);
    mCurrentDistance = mAppliedDistance;
    mCurrentYaw = mAppliedYaw;
    mCurrentPitch = mAppliedPitch;
    const float yaw = mAppliedYaw, pitch = mAppliedPitch, d = mAppliedDistance;
    const Vector3 position =
        mLookAt + Vector3(std::cos(yaw) * d * std::sin(pitch), std::cos(pitch) * d, std::sin(yaw) * d * std::sin(pitch));
    const float lookPitch = mFreeDirection ? mFreePitchA + mFreePitchB : pitch;
    const Vector3 look =
        -Vector3(std::cos(yaw) * std::sin(lookPitch), std::cos(lookPitch), std::sin(yaw) * std::sin(lookPitch));
    placeCamera(position, look);
}

void CameraController2D::onModelViewDestroy(IModelView* view)
{
    mModelViewValues.erase(view);
}

void CameraController2D::objectDestroyed(MovableObject* object)
{
    for (auto it = mEntityValues.begin(); it != mEntityValues.end(); ++it)
        if (static_cast<MovableObject*>(it->first) == object)
        {
            mEntityValues.erase(it);
            return;
        }
}
} // namespace Ogre
