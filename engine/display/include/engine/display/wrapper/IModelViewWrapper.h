#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/display/modelview/IModelViewAnimationTrackController.h"
#include "engine/display/modelview/ModelViewRecords.h"
#include "tessel/string/WString.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class ICombineEffectGroupStateWrapper;
class IModelView;
class IModelViewManagerWrapper;
class UIAnimationCallback;

// The client's handle of one displayed character: requests go to the model view and the
// controller of the right kind; a missing controller gives a neutral answer.
class IModelViewWrapper
{
public:
    // The client's side: the view's notifications, delivered once a frame.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void onTurnFinished() {}
        virtual void onMoveStateChanged() {}
        virtual void onMoveStopped() {}
        virtual void onReservedFirst() {}
        virtual void onReservedSecond() {}
        virtual void onOrientationChanged() {}
        virtual void onScaleChanged() {}
        virtual void onPositionChanged() {}
        virtual void onReservedValueFirst(int) {}
        virtual void onReservedValueSecond(int) {}
        virtual void onAttachedToBone() {}
        virtual void onDetachedFromBone() {}
        virtual void onAttachToBoneFailed() {}
        virtual void onDetachFromBoneFailed() {}
        virtual void onFadeFinished() {}
        virtual void onModelLoaded() {}
    };
    using MoveCallback = IModelViewAnimationTrackController::MoveCallback;
    using Curve = IModelViewAnimationTrackController::Path;
    using EffectList = IModelViewAnimationTrackController::EffectList;
    using EquipMap = std::map<std::string, EquipInfo>;
    using EquipIterator = EquipMap::const_iterator;

    virtual ~IModelViewWrapper() = default;
    virtual TOgreName getName() const = 0;
    virtual const TOgreName& getTypeName() const = 0;
    virtual IModelViewManagerWrapper* getOwner() const = 0;
    virtual bool getBonePosition(const TOgreName& bone, Vector3& position, float& scale, bool worldSpace) = 0;
    virtual void setListener(Listener* listener) = 0;
    virtual Listener* getListener() const = 0;
    virtual void shutdown() = 0;
    virtual Vector2 getBoneScreenPosition(const TOgreName& bone) = 0;
    virtual void setUserData(std::uintptr_t value) = 0;
    virtual std::uintptr_t getUserData() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisibilityFlags(std::uint32_t flags) = 0;
    virtual std::uint32_t getVisibilityFlags() const = 0;
    virtual void addVisibilityFlags(std::uint32_t flags) = 0;
    virtual void removeVisibilityFlags(std::uint32_t flags) = 0;
    virtual bool loadModel(const AppearanceInfo& info) = 0;
    virtual bool loadModel(const TOgreName& model) = 0;
    virtual bool isModelLoaded() const = 0;
    virtual bool changeModel(const TOgreName& model) = 0;
    virtual AppearanceInfo& getModelInfo(AppearanceInfo& info) const = 0;
    virtual bool resumeOriginalModel() = 0;
    virtual bool attachToBone(IModelViewWrapper* target, const TOgreName& bone, const Vector3& position,
                              const Quaternion& orientation, const Vector3& scale) = 0;
    virtual bool detachFromBone() = 0;
    virtual IModelViewWrapper* getAttachTarget() const = 0;
    virtual TOgreName getAttachBoneName() const = 0;
    virtual bool queryReservedA(int, int) { return false; }
    virtual bool queryReservedB(int) { return false; }
    virtual bool queryReservedC() { return false; }
    virtual bool queryReservedD() { return false; }
    virtual bool loadEquip(const EquipInfo& info) = 0;
    virtual bool unloadEquip(const TOgreName& name) = 0;
    virtual EquipInfo* getEquip(const TOgreName& name) = 0;
    // Walks [first, second); both end when there is no instance controller.
    virtual std::pair<EquipIterator, EquipIterator>& getEquipIterator(std::pair<EquipIterator, EquipIterator>& out) = 0;
    virtual bool batchLoadUnloadEquip(const std::vector<EquipInfo>& equips) = 0;
    virtual std::vector<EquipInfo>& getEquipList(std::vector<EquipInfo>& out) const = 0;
    virtual void setMoverType(int type) = 0;
    virtual void setVelocity(const Vector3& velocity) = 0;
    virtual Vector3 getVelocity() const = 0;
    virtual void setMoveMode(int mode, float value) = 0;
    virtual int getMoveMode() const = 0;
    virtual float getMoveModeValue() const = 0;
    virtual void lockMoveMode() = 0;
    virtual void unlockMoveMode() = 0;
    virtual bool isMoveModeLocked() const = 0;
    virtual void setWorldPosition(const Vector3& position) = 0;
    virtual Vector3 getWorldPosition() const = 0;
    virtual void setPosition(const Vector3& position) = 0;
    virtual Vector3 getPosition() const = 0;
    virtual void rotateYawPitch(const Vector2& yawPitch) = 0;
    virtual void setYawPitch(const Vector2& yawPitch) = 0;
    virtual Vector2 getYawPitch() const = 0;
    virtual void rotateWorldYawPitch(const Vector2& yawPitch) = 0;
    virtual void setWorldYawPitch(const Vector2& yawPitch) = 0;
    virtual Vector2 getWorldYawPitch() const = 0;
    virtual void setTargetYawPitch(const Vector2& yawPitch) = 0;
    virtual Vector2 getTargetYawPitch() const = 0;
    virtual void setScale(const Vector3& scale) = 0;
    virtual Vector3 getScale() const = 0;
    virtual void setWorldScale(const Vector3& scale) = 0;
    virtual Vector3 getWorldScale() const = 0;
    virtual Vector2 getDisplayYawPitch() const = 0;
    virtual Vector2 getDisplayWorldYawPitch() const = 0;
    virtual void scaleByTime(float from, float to, float seconds) = 0;
    virtual void stopScaleByTime() = 0;
    virtual void jump(float speedWithGravity, float speedWithoutGravity, float maxAirTime) = 0;
    virtual Vector3 getStepVelocity() const = 0;
    virtual Vector3 getAcceleration() const = 0;
    virtual void setAcceleration(const Vector3& acceleration) = 0;
    virtual Vector3 getCurrentVelocity() const = 0;
    virtual void setCurrentVelocity(const Vector3& velocity) = 0;
    virtual void setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper) = 0;
    virtual void copyPlacementTo(IModelViewWrapper* other) = 0;
    virtual Vector3 predictPosition(float seconds, unsigned steps) = 0;
    virtual ICombineEffectGroupStateWrapper* play(const TOgreName& group) = 0;
    virtual void stop(const TOgreName& group) = 0;
    virtual void setAlpha(float alpha) = 0;
    virtual float getAlpha() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelectionEffectId(unsigned id) = 0;
    virtual unsigned getSelectionEffectId() const = 0;
    virtual void setSelectionEffectScale(const Vector3& scale) = 0;
    virtual Vector3 getSelectionEffectScale() const = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    virtual bool isHighlighted() const = 0;
    virtual void setColour(const ColourValue& colour) = 0;
    virtual ColourValue getColour() const = 0;
    virtual void setHeadUpTextVisible(bool visible) = 0;
    virtual bool isHeadUpTextVisible() const = 0;
    virtual void setHeadUpText(const Tessel::WString& text, const TOgreName& font) = 0;
    virtual Tessel::WString getHeadUpText() const = 0;
    virtual void setHeadUpTextScale(float scale) = 0;
    virtual float getHeadUpTextScale() const = 0;
    virtual void setShadowVisible(bool visible) = 0;
    virtual bool isShadowVisible() const = 0;
    virtual void setHeadUpEffect(const TOgreName& effect) = 0;
    virtual TOgreName getHeadUpEffect() const = 0;
    virtual void setHeadUpEffectVisible(bool visible) = 0;
    virtual bool isHeadUpEffectVisible() const = 0;
    virtual void fadeByTime(float from, float to, float seconds) = 0;
    virtual void fadeBySpeed(float from, float to, float speed) = 0;
    virtual void setWaterEffectEnabled(bool enabled) = 0;
    virtual bool isWaterEffectEnabled() const = 0;
    virtual void setSilhouette(bool silhouette) = 0;
    virtual bool moveAlongCurve(const Curve& curve, float speed, int flags, MoveCallback* callback) = 0;
    virtual bool moveTo(const Vector3& point, float speed, int flags, MoveCallback* callback) = 0;
    virtual bool jumpTo(const Vector3& point, float speed, int flags, MoveCallback* callback) = 0;
    virtual bool queryReservedE(int, int, int) = 0;
    virtual bool moveAlongCurveInTime(const Curve& curve, float seconds, int flags, MoveCallback* callback) = 0;
    virtual bool moveToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback) = 0;
    virtual bool jumpToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback) = 0;
    virtual bool queryReservedF(int, int, int) { return false; }
    virtual bool stopTrackMove() = 0;
    virtual bool setMoveSpeed(float speed) = 0;
    virtual float getMoveSpeed() const = 0;
    virtual void* snapToGround(const Vector3& position, bool placeNow, bool keepHeight) = 0;
    virtual std::uint32_t flyEquip(const TOgreName& model, float first, float second, int flags,
                                   MoveCallback* callback, const EffectList& effects) = 0;
    virtual bool cancelFlyEquip(std::uint32_t handle) = 0;
    virtual Vector4 probeGround(const Vector3& direction, float distance) = 0;
    virtual bool probeGroundAtAngle(float distance, float yawOffset, Vector4& out) = 0;
    virtual std::uint32_t playUIAnimation(const TOgreName& animation, UIAnimationCallback* callback,
                                          const TOgreName& bone, bool flag, const Vector3& offset) = 0;
    virtual void stopUIAnimation(std::uint32_t handle) = 0;
    virtual float getSceneAnimationLength(const TOgreName& animation) const = 0;
    virtual float getUIAnimationLength(std::uint32_t handle) const = 0;
    virtual bool isUIAnimationFinished(std::uint32_t handle) const = 0;
    virtual float getUIAnimationTime(std::uint32_t handle) const = 0;
    virtual void setUIAnimationTime(std::uint32_t handle, float time) = 0;
    virtual void resetUIAnimationTime(std::uint32_t handle) = 0;
    virtual void setInstanceFlag(bool flag) = 0;
    virtual bool getInstanceFlag() const = 0;
    virtual bool addChild(IModelViewWrapper* child) = 0;
    virtual bool removeChild(std::uint16_t index) = 0;
    virtual bool removeChild(const TOgreName& name) = 0;
    virtual bool removeChild(IModelViewWrapper* child) = 0;
    virtual bool removeAllChildren() = 0;
    virtual std::uint16_t numChildren() const = 0;
    virtual IModelViewWrapper* getChild(std::uint16_t index) const = 0;
    virtual IModelViewWrapper* getChild(const TOgreName& name) const = 0;
    virtual bool hasChild(const TOgreName& name) const = 0;
    virtual bool setParent(IModelViewWrapper* parent) = 0;
    virtual IModelViewWrapper* getParent() const = 0;
    virtual bool removeFromParent() = 0;
    virtual IModelView* getView() const = 0;
};
} // namespace Ogre
