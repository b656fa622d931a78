#pragma once
#include "engine/core/memory/AllocatedObject.h"

#include <OgreController.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
class ICollisionWorld;
class ManualObject;
class Node;
class SceneManager;
class SceneNode;
namespace Ext
{
class Animation;
class NodeAnimationTrack;
} // namespace Ext

// Moves one node along a path by playing an engine animation whose key times are path
// distances; the animation is sampled on a private, unattached node each frame.
class AnimationTrackController : public Ext::GeneralAllocatedObject
{
public:
    // Told when a movement starts, at each application of the track and at its end.
    class MoveCallback
    {
    public:
        virtual ~MoveCallback() = default;
        virtual void onStart(const Vector3&) {}
        virtual void onEnd(const Vector3&) {}
        virtual void onMove(const Vector3&, float /*distance*/, bool /*keyReached*/, bool /*keyFlag*/) {}
    };
    using MoveCallbackPtr = std::shared_ptr<MoveCallback>;

    enum MoveFlags : std::uint32_t
    {
        FACE_TRAVEL = 0x01,
        YAW_ONLY = 0x02,
        KEY_FLAG = 0x08,
        OBSTACLE_STOP = 0x10,
        LOCAL_SPACE = 0x40,
        TURNING_PATH = 0x100,
    };

    // A corner of the turning path.
    struct KeyPointInfo
    {
        float distance = 0.0f;
        Vector3 position = Vector3::ZERO;
        Vector3 arrivalDirection = Vector3::ZERO;
        Vector3 departureDirection = Vector3::ZERO;
        Vector3 facing = Vector3::ZERO;
        Quaternion arrivalOrientation = Quaternion::IDENTITY;
        Quaternion departureOrientation = Quaternion::IDENTITY;
        Quaternion reachedOrientation = Quaternion::IDENTITY;
    };
    // One key of the turning path.
    struct Frame
    {
        float distance = 0.0f;
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
    };
    struct PathTransform
    {
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
        Vector3 scale = Vector3::UNIT_SCALE;
    };

    static constexpr float kTurnSpeed = 10.0f;
    static constexpr float kMaxStep = 0.2f;

    explicit AnimationTrackController(SceneManager* sceneManager);
    virtual ~AnimationTrackController();
    AnimationTrackController(const AnimationTrackController&) = delete;
    AnimationTrackController& operator=(const AnimationTrackController&) = delete;

    // Fewer than two points start nothing.
    void moveAlongPath(const std::vector<Vector3>& path, float speed, std::uint32_t flags, MoveCallbackPtr callback);
    // peakHeight is absolute; a peak below either end starts nothing.
    void jumpTo(const Vector3& to, const Vector3& from, float peakHeight, float speed, std::uint32_t flags,
                MoveCallbackPtr callback);
    void moveAlongTransforms(const std::vector<PathTransform>& keys, float speed, MoveCallbackPtr callback);
    void update(float seconds);
    // Ends the movement now; the callback hears onEnd.
    void stop();
    bool isFinished() const;
    bool isRunning() const { return mRunning; }
    bool isPaused() const { return mPaused; }
    void setPaused(bool paused) { mPaused = paused; }
    float getSpeed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }
    // The sample node at that distance; null at or beyond the animation's length.
    SceneNode* sampleAt(float distance);
    void setShowTrackLine(bool show);
    // Drops the reference without telling the callback.
    void releaseMoveCallback() { mMoveCallback.reset(); }

    void setTarget(Node* target);
    Node* getTarget() const { return mTarget; }
    std::uint32_t getFlags() const { return mFlags; }
    float getTimePosition() const { return mTimePosition; }
    int getKeyIndex() const { return mKeyIndex; }
    Ext::Animation* getAnimation() const { return mAnimation; }
    const MoveCallbackPtr& getMoveCallback() const { return mMoveCallback; }
    ManualObject* getTrackLine() const { return mTrackLine; }
    SceneManager* getSceneManager() const { return mSceneManager; }
    // The obstacle ray's world; the display layer's when none is set.
    void setCollisionWorld(ICollisionWorld* world) { mCollisionWorld = world; }

    // The rotation taking +X to the direction (about +Y only when yawOnly).
    static Quaternion facingOrientation(const Vector3& direction, bool yawOnly);
    static Vector3 getFacing(const Quaternion& orientation);

private:
    void start();
    bool createAnimation(float length, std::uint32_t rotationMode);
    void buildTurningPath(const std::vector<Vector3>& path, float speed);
    void applyTimeIndex(float time, std::uint32_t key);
    void replaceCallback(MoveCallbackPtr callback, const Vector3& first);
    Vector3 targetPosition() const;
    ICollisionWorld* world() const;
    void destroyTrackLine();

    bool mRunning = false;
    Ext::Animation* mAnimation = nullptr;
    Ext::NodeAnimationTrack* mTrack = nullptr;
    Node* mTarget = nullptr;
    SceneNode* mSampleNode = nullptr;
    SceneManager* mSceneManager;
    float mTimePosition = 0.0f;
    int mKeyIndex = -1;
    bool mPaused = false;
    float mSpeed = 1.0f;
    std::uint32_t mFlags = 0;
    bool mShowTrackLine = false;
    ManualObject* mTrackLine = nullptr;
    MoveCallbackPtr mMoveCallback;
    ICollisionWorld* mCollisionWorld = nullptr;
};

// A float controller value bound to a float held elsewhere.
class SpeedControllerValue : public ControllerValue<Real>
{
public:
    explicit SpeedControllerValue(float* value) : mValue(value) {}
    Real getValue() const override { return mValue ? *mValue : 0.0f; }
    void setValue(Real value) override
    {
        if (mValue)
            *mValue = value;
    }

private:
    float* mValue;
};
} // namespace Ogre
