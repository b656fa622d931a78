#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class AttachToBoneListenerSource;
class AttachToBoneListenerTarget;
class AttachToBoneListenerTargetDestroy;
class IModelView;
class ModelViewInstanceController;
class SceneNodeMovableObject;

// A whole model view riding on a bone of another view's entity (a mount, a carried
// character): the instance controller's attachment record and its operations. The ride
// waits for both models to load, and comes down when the carrier's model goes.
class ModelViewBoneRide
{
public:
    explicit ModelViewBoneRide(ModelViewInstanceController* controller);
    // Comes down from the bone, or at least lets go of it.
    ~ModelViewBoneRide();
    ModelViewBoneRide(const ModelViewBoneRide&) = delete;
    ModelViewBoneRide& operator=(const ModelViewBoneRide&) = delete;

    // False when the target has no instance controller; otherwise true, attaching now
    // or once both models have loaded.
    bool attachToBone(IModelView* target, const std::string& boneName, const Vector3& position,
                      const Quaternion& orientation, const Vector3& scale);
    // False without a model or a recorded target, and when the carrier's bone or a model
    // has gone (the record stays).
    bool detachFromBone();
    bool isAttachedToBone() const { return mTarget != nullptr; }
    // The node hangs on the bone now.
    bool isRiding() const { return mAttached; }
    IModelView* getAttachTarget() const { return mTarget; }
    const std::string& getAttachBoneName() const { return mBoneName; }

    // Attach or detach, telling the view's listeners how it went.
    bool attachNow();
    bool detachNow();

    // The three listeners' notifications.
    void onSourceLoaded(AttachToBoneListenerSource* listener);
    void onTargetLoaded(AttachToBoneListenerTarget* listener);
    void onTargetReleased(AttachToBoneListenerTargetDestroy* listener);

    SceneNodeMovableObject* getBoneMovable() const { return mBoneMovable; }

private:
    bool doAttachToBone();
    bool doDetachFromBone();
    void resetAttachment();
    ModelViewInstanceController* targetController() const;
    class Entity* targetEntity() const;

    ModelViewInstanceController* mController;
    IModelView* mTarget = nullptr;
    std::string mBoneName;
    bool mAttached = false;
    AttachToBoneListenerSource* mSourceListener = nullptr;
    AttachToBoneListenerTarget* mTargetListener = nullptr;
    AttachToBoneListenerTargetDestroy* mDestroyListener = nullptr;
    Vector3 mOffsetPosition = Vector3::ZERO;
    Quaternion mOffsetOrientation = Quaternion::IDENTITY;
    Vector3 mAttachScale = Vector3::UNIT_SCALE;
    SceneNodeMovableObject* mBoneMovable = nullptr;
};
} // namespace Ogre
