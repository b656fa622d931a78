#pragma once
#include <OgreFrameListener.h>
#include <OgreVector.h>

#include <memory>
#include <string>

namespace Ogre
{
class AnimationState;
class Entity;
class MovableObject;
class SceneNode;

// Carries a movable object along a bone animation: the object hangs on the bone
// "AttachPoint" of a carrier entity of "NodeTrack.mesh" whose named clip plays for a
// given time. The carrier is made on the first carry and kept for the next.
class BoneAnimationTracker : public FrameListener
{
public:
    // Told where the carried object is when a carry starts and when it ends.
    class MoveCallback
    {
    public:
        virtual ~MoveCallback() = default;
        virtual void onStart(const Vector3&) {}
        virtual void onEnd(const Vector3&) {}
    };
    using MoveCallbackPtr = std::shared_ptr<MoveCallback>;

    static const char* const MESH_NAME;  // "NodeTrack.mesh"
    static const char* const CARRY_BONE; // "AttachPoint"

    BoneAnimationTracker() = default;
    ~BoneAnimationTracker() override;
    BoneAnimationTracker(const BoneAnimationTracker&) = delete;
    BoneAnimationTracker& operator=(const BoneAnimationTracker&) = delete;

    // Hangs the carrier on the node and the object on its carry bone, plays the clip for
    // `seconds` at `speed`. False (and a log line) for an empty callback, a missing object
    // or node, or a clip the carrier lacks; a carrier mesh that cannot load throws.
    bool track(SceneNode* node, MovableObject* object, float seconds, float speed,
               const std::string& animationName, const MoveCallbackPtr& callback);
    // Ends a carry without telling the callback and lets the carrier go.
    void stop();

    bool frameStarted(const FrameEvent& event) override;

    Entity* getCarrierEntity() const { return mCarrierEntity; }
    AnimationState* getAnimationState() const { return mAnimationState; }
    float getTimeLeft() const { return mTimeLeft; }

private:
    void unregister();

    bool mEntityCreated = false;
    Entity* mCarrierEntity = nullptr;
    AnimationState* mAnimationState = nullptr;
    float mTimeLeft = 0.0f;
    float mPlaySpeed = 1.0f;
    MoveCallbackPtr mMoveCallback;
    MovableObject* mCarriedObject = nullptr;
    bool mListening = false;
};
} // namespace Ogre
