#pragma once
#include <memory>
#include "engine/display/modelview/IModelView.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <set>

namespace Ogre
{
class IModelViewAllRoleController;
class IModelViewAppearanceController;
class IModelViewInstanceController;
class IModelViewMovementController;
class IModelViewUIAnimationController;
class ModelViewAppearanceController;
class ModelViewLocalAnimationController;

// The wrapper's work on one model view; the concrete wrapper makes the view and its
// controllers. Notifications of the view are kept as bits until the frame update.
class ModelViewWrapper : public IModelViewWrapper, public IModelView::Listener
{
public:
    ModelViewWrapper(IModelViewManagerWrapper* owner, const TOgreName& name);
    ~ModelViewWrapper() override;

    TOgreName getName() const override { return mName; }
    IModelViewManagerWrapper* getOwner() const override { return mOwner; }
    bool getBonePosition(const TOgreName& bone, Vector3& position, float& scale, bool worldSpace) override;
    void setListener(IModelViewWrapper::Listener* listener) override { mListener = listener; }
    IModelViewWrapper::Listener* getListener() const override { return mListener; }
    void shutdown() override;
    Vector2 getBoneScreenPosition(const TOgreName& bone) override;
    void setUserData(std::uintptr_t value) override { mUserData = value; }
    std::uintptr_t getUserData() const override { return mUserData; }
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setVisibilityFlags(std::uint32_t flags) override;
    std::uint32_t getVisibilityFlags() const override;
    void addVisibilityFlags(std::uint32_t flags) override;
    void removeVisibilityFlags(std::uint32_t flags) override;
    bool loadModel(const AppearanceInfo& info) override;
    bool loadModel(const TOgreName& model) override;
    bool isModelLoaded() const override;
    bool changeModel(const TOgreName& model) override;
    AppearanceInfo& getModelInfo(AppearanceInfo& info) const override;
    bool resumeOriginalModel() override;
    bool attachToBone(IModelViewWrapper* target, const TOgreName& bone, const Vector3& position,
                      const Quaternion& orientation, const Vector3& scale) override;
    bool detachFromBone() override;
    IModelViewWrapper* getAttachTarget() const override;
    TOgreName getAttachBoneName() const override;
    bool loadEquip(const EquipInfo& info) override;
    bool unloadEquip(const TOgreName& name) override;
    EquipInfo* getEquip(const TOgreName& name) override;
    std::pair<EquipIterator, EquipIterator>& getEquipIterator(std::pair<EquipIterator, EquipIterator>& out) override;
    bool batchLoadUnloadEquip(const std::vector<EquipInfo>& equips) override;
    std::vector<EquipInfo>& getEquipList(std::vector<EquipInfo>& out) const override;
    void setMoverType(int type) override;
    void setVelocity(const Vector3& velocity) override;
    Vector3 getVelocity() const override;
    void setMoveMode(int mode, float value) override;
    int getMoveMode() const override { return mMoveMode; }
    float getMoveModeValue() const override { return mMoveModeValue; }
    void lockMoveMode() override { mMoveModeLocked = true; }
    void unlockMoveMode() override { mMoveModeLocked = false; }
    bool isMoveModeLocked() const override { return mMoveModeLocked; }
    void setWorldPosition(const Vector3& position) override;
    Vector3 getWorldPosition() const override;
    void setPosition(const Vector3& position) override;
    Vector3 getPosition() const override;
    void rotateYawPitch(const Vector2& yawPitch) override;
    void setYawPitch(const Vector2& yawPitch) override;
    Vector2 getYawPitch() const override;
    void rotateWorldYawPitch(const Vector2& yawPitch) override;
    void setWorldYawPitch(const Vector2& yawPitch) override;
    Vector2 getWorldYawPitch() const override;
    void setTargetYawPitch(const Vector2& yawPitch) override;
    Vector2 getTargetYawPitch() const override;
    void setScale(const Vector3& scale) override;
    Vector3 getScale() const override;
    void setWorldScale(const Vector3& scale) override;
    Vector3 getWorldScale() const override;
    Vector2 getDisplayYawPitch() const override;
    Vector2 getDisplayWorldYawPitch() const override;
    void scaleByTime(float from, float to, float seconds) override;
    void stopScaleByTime() override;
    void jump(float speedWithGravity, float speedWithoutGravity, float maxAirTime) override;
    Vector3 getStepVelocity() const override;
    Vector3 getAcceleration() const override;
    void setAcceleration(const Vector3& acceleration) override;
    Vector3 getCurrentVelocity() const override;
    void setCurrentVelocity(const Vector3& velocity) override;
    void setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper) override;
    void copyPlacementTo(IModelViewWrapper* other) override;
    Vector3 predictPosition(float seconds, unsigned steps) override;
    ICombineEffectGroupStateWrapper* play(const TOgreName& group) override;
    void stop(const TOgreName& group) override;
    void setAlpha(float alpha) override;
    float getAlpha() const override;
    void setSelected(bool selected) override;
    bool isSelected() const override;
    void setSelectionEffectId(unsigned id) override;
    unsigned getSelectionEffectId() const override;
    void setSelectionEffectScale(const Vector3& scale) override;
    Vector3 getSelectionEffectScale() const override;
    void setHighlighted(bool highlighted) override;
    bool isHighlighted() const override;
    void setColour(const ColourValue& colour) override;
    ColourValue getColour() const override;
    void setHeadUpTextVisible(bool visible) override;
    bool isHeadUpTextVisible() const override;
    void setHeadUpText(const Tessel::WString& text, const TOgreName& font) override;
    Tessel::WString getHeadUpText() const override;
    void setHeadUpTextScale(float scale) override;
    float getHeadUpTextScale() const override;
    void setShadowVisible(bool visible) override;
    bool isShadowVisible() const override;
    void setHeadUpEffect(const TOgreName& effect) override;
    TOgreName getHeadUpEffect() const override;
    void setHeadUpEffectVisible(bool visible) override;
    bool isHeadUpEffectVisible() const override;
    void fadeByTime(float from, float to, float seconds) override;
    void fadeBySpeed(float from, float to, float speed) override;
    void setWaterEffectEnabled(bool enabled) override;
    bool isWaterEffectEnabled() const override;
    void setSilhouette(bool silhouette) override;
    bool moveAlongCurve(const Curve& curve, float speed, int flags, MoveCallback* callback) override;
    bool moveTo(const Vector3& point, float speed, int flags, MoveCallback* callback) override;
    bool jumpTo(const Vector3& point, float speed, int flags, MoveCallback* callback) override;
    bool queryReservedE(int, int, int) override;
    bool moveAlongCurveInTime(const Curve& curve, float seconds, int flags, MoveCallback* callback) override;
    bool moveToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback) override;
    // The speed that covers the distance in the seconds; the largest speed for no time.
    static float speedToCover(float distance, float seconds);
    bool jumpToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback) override;
    bool stopTrackMove() override;
    bool setMoveSpeed(float speed) override;
    float getMoveSpeed() const override;
    void* snapToGround(const Vector3& position, bool placeNow, bool keepHeight) override;
    std::uint32_t flyEquip(const TOgreName& model, float first, float second, int flags, MoveCallback* callback,
                           const EffectList& effects) override;
    bool cancelFlyEquip(std::uint32_t handle) override;
    Vector4 probeGround(const Vector3& direction, float distance) override;
    bool probeGroundAtAngle(float distance, float yawOffset, Vector4& out) override;
    std::uint32_t playUIAnimation(const TOgreName& animation, UIAnimationCallback* callback, const TOgreName& bone,
                                  bool flag, const Vector3& offset) override;
    void stopUIAnimation(std::uint32_t handle) override;
    float getSceneAnimationLength(const TOgreName& animation) const override;
    float getUIAnimationLength(std::uint32_t handle) const override;
    bool isUIAnimationFinished(std::uint32_t handle) const override;
    float getUIAnimationTime(std::uint32_t handle) const override;
    void setUIAnimationTime(std::uint32_t handle, float time) override;
    void resetUIAnimationTime(std::uint32_t handle) override;
    void setInstanceFlag(bool flag) override;
    bool getInstanceFlag() const override;
    bool addChild(IModelViewWrapper* child) override;
    bool removeChild(std::uint16_t index) override;
    bool removeChild(const TOgreName& name) override;
    bool removeChild(IModelViewWrapper* child) override;
    bool removeAllChildren() override;
    std::uint16_t numChildren() const override;
    IModelViewWrapper* getChild(std::uint16_t index) const override;
    IModelViewWrapper* getChild(const TOgreName& name) const override;
    bool hasChild(const TOgreName& name) const override;
    bool setParent(IModelViewWrapper* parent) override;
    IModelViewWrapper* getParent() const override;
    bool removeFromParent() override;
    IModelView* getView() const override { return mModelView; }

    // Gives the model view back to the owner's manager with its controllers.
    virtual void destroyModelView();
    virtual IModelView* getModelView() const { return mModelView; }
    virtual IModelViewMovementController* getMovementController() const;
    virtual void applyMoveMode() = 0;

    // Once a frame: advances the view, then delivers the pending notifications.
    void update(float timeSinceLastFrame);
    // The model resumeOriginalModel loads back.
    void setBaseModel(const AppearanceInfo& model) { mBaseModel = model; }
    const AppearanceInfo& getBaseModel() const { return mBaseModel; }
    std::uint32_t getPendingNotifications() const { return mPendingNotifications; }
    const std::set<TOgreName>& getAutoGroups() const { return mAutoGroups; }
    int getMoverType() const { return mMoverType; }
    // The speed that scales the walk cycle, and that speed over the world height scale.
    // Handing the rate to the model's animation values waits for the scene objects.
    float getMoveSpeedValue() const { return mMoveSpeed; }
    float getAnimationRate() const { return mAnimationRate; }

    // The wrapper a view carries as its user value, or null.
    static IModelViewWrapper* wrapperOf(const IModelView* view);

    // The view's notifications, kept as pending bits.
    void onOrientationChanged() override { mPendingNotifications |= MVP_ORIENTATION; }
    void onScaleChanged() override { mPendingNotifications |= MVP_SCALE; }
    void onPositionChanged() override { mPendingNotifications |= MVP_POSITION; }
    void onTurnFinished() override { mPendingNotifications |= MVP_TURN_FINISHED; }
    void onMoveStateChanged() override { mPendingNotifications |= MVP_MOVE_STATE; }
    void onMoveStopped() override { mPendingNotifications |= MVP_MOVE_STOPPED; }
    void onAttachedToBone() override { mPendingNotifications |= MVP_ATTACHED_TO_BONE; }
    void onDetachedFromBone() override { mPendingNotifications |= MVP_DETACHED_FROM_BONE; }
    void onAttachToBoneFailed() override { mPendingNotifications |= MVP_ATTACH_FAILED; }
    void onDetachFromBoneFailed() override { mPendingNotifications |= MVP_DETACH_FAILED; }
    void onFadeFinished() override { mPendingNotifications |= MVP_FADE_FINISHED; }
    void onModelLoaded() override { mPendingNotifications |= MVP_MODEL_LOADED; }
    void onModelViewDestroy(IModelView*) override {}

protected:
    IModelViewInstanceController* instance() const;
    ModelViewLocalAnimationController* localAnimation() const;
    IModelViewAppearanceController* appearance() const;
    ModelViewAppearanceController* appearanceController() const;
    IModelViewAnimationTrackController* track() const;
    IModelViewUIAnimationController* uiAnimation() const;
    IModelViewAllRoleController* allRole() const;
    // "F%08X," with the frame number, then the text: to the main role's channel when this
    // is the main role, and to "3D".
    void logInfo(const std::string& text) const;
    void logError(const std::string& text) const;
    void writeLog(int level, const std::string& text) const;
    // Orientation of a yaw-pitch pair and back.
    Quaternion toOrientation(const Vector2& yawPitch) const;
    static Vector2 toYawPitch(const Quaternion& orientation);
    void refreshAnimationRate();
    bool startTrack(const Curve& path, float speed, int flags, MoveCallback* callback);
    bool startJump(const Vector3& point, float speed, int flags, MoveCallback* callback);
    // The track controller, its move stopped; null without one or without its target.
    IModelViewAnimationTrackController* stoppedTrack();
    TOgreName groupStateName(const TOgreName& group) const;
    // A ray against the display layer's collision world: the hit distance or -1.
    static float castGroundRay(const Vector3& origin, const Vector3& direction, float length);

    IModelView* mModelView = nullptr;

private:
    TOgreName mName;
    IModelViewWrapper::Listener* mListener = nullptr;
    std::uintptr_t mUserData = 0;
    IModelViewManagerWrapper* mOwner;
    std::set<TOgreName> mAutoGroups;
    int mMoveMode = 0;
    float mMoveModeValue = 0.0f;
    bool mMoveModeLocked = false;
    int mMoverType = 0;
    float mMoveSpeed = 0.0f;
    float mAnimationRate = 0.0f;
    std::uint32_t mPendingNotifications = 0;
    // Expires with the wrapper; a notification walk checks it after each call.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    AppearanceInfo mBaseModel;
};
} // namespace Ogre
