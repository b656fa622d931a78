#pragma once
#include "engine/display/modelview/IModelViewInstanceController.h"

#include <string>

namespace Ogre
{
class AttachToBoneCallback;
class MovableObject;

// Keeps one movable object on a named bone of a model view: hung on whenever the view's
// model is loaded or reloaded, taken off when the model goes. Owns neither the object,
// the view nor the callback.
class MovableObjectAttachToBone : public IModelView::Listener, public IModelViewInstanceController::Listener
{
public:
    MovableObjectAttachToBone();
    ~MovableObjectAttachToBone() override;

    // Rebinds to the view; true when the object hangs on the bone when the call returns.
    bool attachToBone(const std::string& boneName, MovableObject* object, IModelView* view,
                      AttachToBoneCallback* callback);
    // Unbinds, takes the object off and forgets everything. Always true.
    bool reset();

    bool onRegisterController(IModelViewController* controller) override;
    void onUnregisterController(IModelViewController* controller) override;
    void onModelViewDestroy(IModelView* view) override;

    bool onLoaded(IModelViewInstanceController* controller) override;
    void onReloaded(IModelViewInstanceController* controller) override;
    void onInstanceReleased(IModelViewInstanceController* controller) override;

    virtual bool attachToBoneImpl();
    virtual void detach();

    const std::string& getBoneName() const { return mBoneName; }
    bool isAttached() const { return mAttached; }
    MovableObject* getObject() const { return mObject; }
    IModelView* getModelView() const { return mModelView; }

    // Live attachers in the process.
    static int liveCount();

private:
    void unbind();

    MovableObject* mObject = nullptr;
    IModelView* mModelView = nullptr;
    std::string mBoneName;
    bool mAttached = false;
    IModelViewInstanceController* mInstanceController = nullptr;
    AttachToBoneCallback* mCallback = nullptr;
    // The entity the object hangs on, so it comes off the same one.
    Entity* mEntity = nullptr;
};
} // namespace Ogre
