#pragma once
#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewRecords.h"
#include "engine/display/rtt/EntityRTT.h"

namespace Ogre
{
class IModelViewWrapper;

// Draws one character of its own: a copy of a source character's appearance (following
// its equipment and model changes) or of an appearance description, framed by a camera
// bone, a fixed offset or the model's bounds.
class ModelViewRTT : public EntityRTT,
                     public IModelViewInstanceController::Listener,
                     public IModelView::Listener
{
public:
    explicit ModelViewRTT(const TOgreName& name);
    ~ModelViewRTT() override;

    void destroy() override;
    // False with a log line when the own character cannot be made.
    virtual bool setModelView(IModelViewWrapper* source);
    virtual bool setModelView(const AppearanceInfo& appearance);
    virtual IModelViewWrapper* getSourceModelView() const { return mSourceWrapper; }
    virtual void setCameraBoneName(const TOgreName& bone) { mCameraBoneName = bone; }
    virtual const TOgreName& getCameraBoneName() const { return mCameraBoneName; }
    virtual IModelViewWrapper* getModelViewWrapper() const { return mModelViewWrapper; }
    virtual void setCameraOffset(const Vector3& offset) { mCameraOffset = offset; }
    virtual const Vector3& getCameraOffset() const { return mCameraOffset; }
    virtual void setCameraDirection(const Vector3& direction) { mCameraDirection = direction; }
    virtual const Vector3& getCameraDirection() const { return mCameraDirection; }
    virtual void setFixedCamera(bool fixed) { mFixedCamera = fixed; }
    virtual bool isFixedCamera() const { return mFixedCamera; }

    void setOrientation(const Quaternion& orientation) override;
    void detach() override;
    void updateCamera() override;

    // The own character's model is loaded and can be drawn.
    bool hasLoadedCopy() const { return ownEntity() != nullptr; }

    // Where the own character stands, far from the world.
    void setModelPosition(const Vector3& position) { mModelPosition = position; }
    const Vector3& getModelPosition() const { return mModelPosition; }

    bool onLoaded(IModelViewInstanceController* controller) override;
    void onEquipLoaded(IModelViewInstanceController* controller, const EquipInfo& equip) override;
    void onEquipUnloaded(IModelViewInstanceController* controller, const EquipInfo& equip) override;
    void onModelChanged(IModelViewInstanceController* controller, const std::string& resourceName) override;
    void onModelViewDestroy(IModelView* view) override;
    bool onRegisterController(IModelViewController* controller) override;
    void onUnregisterController(IModelViewController* controller) override;

protected:
    // The own character's entity; null while it is not loaded.
    Entity* ownEntity() const;
    IModelViewInstanceController* ownController() const;
    // Vertical field of view for a horizontal one of 23.91 degrees at the camera's aspect.
    void setPortraitFieldOfView();
    // Raises the far clip distance when the model would lie beyond it.
    void keepModelInView(Entity& entity);

    IModelViewWrapper* mModelViewWrapper = nullptr;
    IModelViewInstanceController* mSourceController = nullptr;
    IModelViewWrapper* mSourceWrapper = nullptr;
    Vector3 mModelPosition{0, -1000, 0};
    TOgreName mCameraBoneName;
    bool mFixedCamera = false;
    Vector3 mCameraOffset = Vector3::ZERO;
    Vector3 mCameraDirection = Vector3::UNIT_X;

private:
    bool makeCharacter(const AppearanceInfo& appearance);
    // Destroys the own character and stops listening to the source.
    void releaseCopy();
};
} // namespace Ogre
