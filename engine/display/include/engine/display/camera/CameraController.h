#pragma once
#include "engine/core/memory/AllocatedObject.h"

#include <OgreVector.h>

namespace Ogre
{
class Camera;
class ICollisionWorld;
class SceneNode;

// An orbit camera: keeps the camera at a distance, a yaw and a pitch (from the vertical)
// around a look-at point above the followed node, with collision against the world.
class CameraController : public Ext::GeneralAllocatedObject
{
public:
    static constexpr float MIN_PITCH = 0.1f;

    CameraController();
    virtual ~CameraController();
    // One camera step; nothing while inactive.
    virtual void update(float seconds);

    void enable();
    void disable();
    void deactivate() { mActive = false; }
    bool isEnabled() const { return mEnabled; }
    bool isActive() const { return mActive; }
    void setCamera(Camera* camera);
    Camera* getCamera() const { return mCamera; }
    void setTarget(SceneNode* target);
    SceneNode* getTarget() const { return mTarget; }
    // The world the orbit collides with; the display layer's by default.
    void setCollisionWorld(ICollisionWorld* world) { mWorld = world; }

    void setDistance(float distance);
    float getDistance() const { return mOrbit.x; }
    void setYaw(float yaw);
    float getYaw() const { return mOrbit.y; }
    void setPitch(float pitch);
    float getPitch() const { return mOrbit.z; }
    // (distance, yaw, pitch)
    const Vector3& getOrbit() const { return mOrbit; }
    void setDistanceYawPitch(float distance, float yaw, float pitch);
    void setMinDistance(float distance) { mMinDistance = distance; }
    float getMinDistance() const { return mMinDistance; }
    void setMaxDistance(float distance);
    float getMaxDistance() const { return mMaxDistance; }
    void zoom(float delta);
    void turnYaw(float delta);
    void turnPitch(float delta);
    void setMode(int mode);
    int getMode() const { return mMode; }
    // Replaces a mode-2 value only.
    void setModeWhileTwo(int mode)
    {
        if (mMode == 2)
            mMode = mode;
    }

    void setRateVectorA(const Vector3& rates) { mRateA = rates; }
    const Vector3& getRateVectorA() const { return mRateA; }
    void setRateVectorB(const Vector3& rates) { mRateB = rates; }
    const Vector3& getRateVectorB() const { return mRateB; }
    void setAngleOffset(const Vector2& offset) { mAngleOffset = offset; }
    const Vector2& getAngleOffset() const { return mAngleOffset; }
    void setLookAtHeight(float height) { mLookAtHeight = height; }
    float getLookAtHeight() const { return mLookAtHeight; }
    void setGroundFollowOff(bool off) { mGroundFollowOff = off; }
    bool isGroundFollowOff() const { return mGroundFollowOff; }
    void setOptionB(bool on) { mOptionB = on; }
    bool getOptionB() const { return mOptionB; }
    void requestDebugDraw() { mDebugDrawOnce = true; }
    // The free-direction flag and its two pitch terms.
    void setFreeDirection(bool on, float pitchA, float pitchB);

    const Vector3& getLookAt() const { return mLookAt; }
    // The orbit after this frame's mode rule, and the one that placed the camera.
    Vector3 getCurrentOrbit() const { return Vector3(mCurrentDistance, mCurrentYaw, mCurrentPitch); }
    Vector3 getAppliedOrbit() const { return Vector3(mAppliedDistance, mAppliedYaw, mAppliedPitch); }
    float getTargetYaw() const { return mTargetYaw; }

protected:
    void applyActivityRule();
    // Facing, movement and world position of the target.
    void sampleTarget();
    // Puts the camera at the look-at point + distance along the angles, looking along dir.
    void placeCamera(const Vector3& position, const Vector3& direction);
    ICollisionWorld* world() const;

    float mActiveTime = 0.0f;
    bool mEnabled = true;
    bool mActive = false;
    Camera* mCamera = nullptr;
    SceneNode* mTarget = nullptr;
    ICollisionWorld* mWorld = nullptr;
    bool mGroundFollowOff = false;
    bool mOptionB = true;
    Vector3 mRateA = Vector3(5.0f, 0.3f, 0.2f);
    Vector3 mRateB = Vector3(0.0f, 0.3f, 0.2f);
    float mMinDistance = 0.7f;
    float mMaxDistance = 20.0f;
    Vector3 mTargetPosition = Vector3::ZERO;
    Vector3 mLastTargetPosition = Vector3::ZERO;
    Vector3 mTargetMovement = Vector3::ZERO;
    float mWaterHeight = 0.0f;
    float mTargetYaw = 0.0f;
    float mTargetPitch = 0.0f;
    Vector2 mAngleOffset = Vector2::ZERO;
    Vector3 mOrbit = Vector3(10.0f, 0.0f, 0.78f); // distance, yaw, pitch
    float mCurrentDistance = 0.0f, mCurrentYaw = 0.0f, mCurrentPitch = 0.0f;
    bool mPitchHold = false;
    float mHeldPitch = 0.0f;
    float mPitchHoldDelta = 0.0f;
    float mAppliedDistance = 0.0f, mAppliedYaw = 0.0f, mAppliedPitch = 0.0f;
    Vector3 mLookAt = Vector3::ZERO;
    int mMode = 1;
    bool mDebugDrawOnce = false;
    float mLookAtHeight = 1.5f;
    bool mFreeDirection = false;
    float mFreePitchA = 0.0f;
    float mFreePitchB = 0.0f;
};
} // namespace Ogre
