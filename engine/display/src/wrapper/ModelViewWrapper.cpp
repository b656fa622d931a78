#include "engine/display/wrapper/ModelViewWrapper.h"

#include "engine/collision/ICollisionSystem.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/modelview/IModelViewAllRoleController.h"
#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/modelview/IModelViewManager.h"
#include "engine/display/modelview/IModelViewMovementController.h"
#include "engine/display/modelview/IModelViewUIAnimationController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewLocalAnimationController.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IStageStateWrapper.h"

#include <OgreAnimation.h>
#include <OgreRay.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Ogre
{
namespace
{
const std::uint32_t kGroundMask = 0xFFFFFFBFu;

std::string equipText(const EquipInfo& info)
{
    return "装备[" + info.name + "," + info.resourceName + "]";
}

template <class T> T* controllerOf(const IModelView* view, int type)
{
    return view ? dynamic_cast<T*>(view->getController(type)) : nullptr;
}

float curveLength(const IModelViewWrapper::Curve& curve)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < curve.size(); ++i)
        length += curve[i - 1].distance(curve[i]);
    return length;
}
} // namespace

ModelViewWrapper::ModelViewWrapper(IModelViewManagerWrapper* owner, const TOgreName& name)
    : mName(name), mOwner(owner)
{
}

ModelViewWrapper::~ModelViewWrapper()
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    if (ICombineEffectGroupResourceManagerWrapper* groups =
            layer ? layer->getCombineEffectGroupResourceManagerWrapper() : nullptr)
        for (const TOgreName& group : mAutoGroups)
            groups->destoryGroupState(groupStateName(group));
    mAutoGroups.clear();
    mBaseModel.equips.clear();
}

IModelViewWrapper* ModelViewWrapper::wrapperOf(const IModelView* view)
{
    if (!view)
        return nullptr;
    IModelViewWrapper* const* wrapper = any_cast<IModelViewWrapper*>(&view->getUserAny());
    return wrapper ? *wrapper : nullptr;
}

IModelViewInstanceController* ModelViewWrapper::instance() const
{
    return controllerOf<IModelViewInstanceController>(mModelView, MVC_INSTANCE);
}

ModelViewLocalAnimationController* ModelViewWrapper::localAnimation() const
{
    return controllerOf<ModelViewLocalAnimationController>(mModelView, MVC_LOCAL_ANIMATION);
}

IModelViewAppearanceController* ModelViewWrapper::appearance() const
{
    return controllerOf<IModelViewAppearanceController>(mModelView, MVC_APPEARANCE);
}

IModelViewAnimationTrackController* ModelViewWrapper::track() const
{
    return controllerOf<IModelViewAnimationTrackController>(mModelView, MVC_ANIMATION_TRACK);
}

IModelViewUIAnimationController* ModelViewWrapper::uiAnimation() const
{
    return controllerOf<IModelViewUIAnimationController>(mModelView, MVC_UI_ANIMATION);
}

IModelViewAllRoleController* ModelViewWrapper::allRole() const
{
    return controllerOf<IModelViewAllRoleController>(mModelView, MVC_ALL_ROLE);
}

IModelViewMovementController* ModelViewWrapper::getMovementController() const
{
    return controllerOf<IModelViewMovementController>(mModelView, MVC_MOVEMENT);
}

void ModelViewWrapper::writeLog(int level, const std::string& text) const
{
    Root* root = Root::getSingletonPtr();
    char frame[16];
    std::snprintf(frame, sizeof frame, "F%08X,", static_cast<unsigned>(root ? root->getNextFrameNumber() : 0));
    const std::string line = frame + text;
    if (mModelView && mModelView->getController(MVC_MAIN_ROLE))
        engineLog(level, "[显示层(主角信息)] " + line);
    engineLog(level, "[3D] " + line);
}

void ModelViewWrapper::logInfo(const std::string& text) const
{
    writeLog(1, text);
}

void ModelViewWrapper::logError(const std::string& text) const
{
    writeLog(ENGINE_LOG_ERROR, text);
}

bool ModelViewWrapper::getBonePosition(const TOgreName& bone, Vector3& position, float& scale, bool worldSpace)
{
    Real out = scale;
    if (mModelView && mModelView->getBoneWorldPosition(bone.toString(), position, out, worldSpace))
    {
        scale = out;
        return true;
    }
    IModelViewInstanceController* controller = instance();
    // A missing bone is a failure: callers must not take the untouched outputs for a bone.
    logError("对象：" + mName.toString() + "模型ID:" + (controller ? controller->getResourceName() : std::string()) +
             "没有" + bone.toString() + "这个骨骼");
    return false;
}

void ModelViewWrapper::shutdown()
{
    setListener(nullptr);
    if (IModelViewUIAnimationController* ui = uiAnimation())
        ui->stopAllUIAnimations();
    if (IModelViewAnimationTrackController* tracks = track())
        tracks->releaseCallbacks();
}

Vector2 ModelViewWrapper::getBoneScreenPosition(const TOgreName& bone)
{
    IModelViewUIAnimationController* ui = uiAnimation();
    if (!ui)
        return Vector2(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    return ui->getAnchorScreenPosition(bone, layer ? layer->getCamera() : nullptr);
}

void ModelViewWrapper::setVisible(bool visible)
{
    if (mModelView)
        mModelView->setVisible(visible);
}

bool ModelViewWrapper::isVisible() const
{
    return mModelView && mModelView->isVisible();
}

void ModelViewWrapper::setVisibilityFlags(std::uint32_t flags)
{
    if (IModelViewInstanceController* controller = instance())
        controller->setVisibilityFlags(flags);
}

std::uint32_t ModelViewWrapper::getVisibilityFlags() const
{
    IModelViewInstanceController* controller = instance();
    return controller ? controller->getVisibilityFlags() : 0xFFFFFFFFu;
}

void ModelViewWrapper::addVisibilityFlags(std::uint32_t flags)
{
    if (IModelViewInstanceController* controller = instance())
        controller->setVisibilityFlags(controller->getVisibilityFlags() | flags);
}

void ModelViewWrapper::removeVisibilityFlags(std::uint32_t flags)
{
    if (IModelViewInstanceController* controller = instance())
        controller->setVisibilityFlags(controller->getVisibilityFlags() & ~flags);
}

bool ModelViewWrapper::loadModel(const AppearanceInfo& info)
{
    logInfo(mName.toString() + "->loadModel(" + info.modelName.toString() + ")");
    IModelViewInstanceController* controller = instance();
    if (!controller || !controller->load(info.modelName.toString(), true))
        return false;
    batchLoadUnloadEquip(info.equips);
    return true;
}

bool ModelViewWrapper::loadModel(const TOgreName& model)
{
    logInfo(mName.toString() + "->loadModel(" + model.toString() + ")");
    IModelViewInstanceController* controller = instance();
    return controller && controller->load(model.toString(), true);
}

bool ModelViewWrapper::isModelLoaded() const
{
    IModelViewInstanceController* controller = instance();
    return controller && controller->isLoaded();
}

bool ModelViewWrapper::changeModel(const TOgreName& model)
{
    logInfo(mName.toString() + "->changeModel(" + model.toString() + ")");
    IModelViewInstanceController* controller = instance();
    return controller && controller->changeModel(model.toString(), true);
}

AppearanceInfo& ModelViewWrapper::getModelInfo(AppearanceInfo& info) const
{
    IModelViewInstanceController* controller = instance();
    info.modelName = controller ? TOgreName(controller->getResourceName()) : TOgreName();
    getEquipList(info.equips);
    return info;
}

bool ModelViewWrapper::resumeOriginalModel()
{
    logInfo(mName.toString() + "->resumeOriginalModel()");
    return loadModel(mBaseModel);
}

bool ModelViewWrapper::attachToBone(IModelViewWrapper* target, const TOgreName& bone, const Vector3& position,
                                    const Quaternion& orientation, const Vector3& scale)
{
    IModelViewInstanceController* controller = instance();
    if (!controller || !target)
        return false;
    if (!controller->attachToBone(target->getView(), bone.toString(), position, orientation, scale))
        return false;
    // From here the bone carries the view: it keeps no child and no parent view.
    mModelView->removeAllChildren();
    mModelView->removeFromParent();
    return true;
}

bool ModelViewWrapper::detachFromBone()
{
    IModelViewInstanceController* controller = instance();
    return controller && controller->isAttachedToBone() && controller->detachFromBone();
}

IModelViewWrapper* ModelViewWrapper::getAttachTarget() const
{
    IModelViewInstanceController* controller = instance();
    return controller ? wrapperOf(controller->getAttachedView()) : nullptr;
}

TOgreName ModelViewWrapper::getAttachBoneName() const
{
    IModelViewInstanceController* controller = instance();
    return controller ? TOgreName(controller->getAttachedBoneName()) : TOgreName();
}

bool ModelViewWrapper::loadEquip(const EquipInfo& info)
{
    logInfo(mName.toString() + "->loadEquip(" + equipText(info) + ")");
    IModelViewInstanceController* controller = instance();
    return controller && controller->loadEquip(info) != nullptr;
}

bool ModelViewWrapper::unloadEquip(const TOgreName& name)
{
    logInfo(mName.toString() + "->unloadEquip(" + name.toString() + ")");
    IModelViewInstanceController* controller = instance();
    return controller && controller->unloadEquip(name.toString());
}

EquipInfo* ModelViewWrapper::getEquip(const TOgreName& name)
{
    IModelViewInstanceController* controller = instance();
    return controller ? controller->findEquip(name.toString()) : nullptr;
}

std::pair<IModelViewWrapper::EquipIterator, IModelViewWrapper::EquipIterator>&
ModelViewWrapper::getEquipIterator(std::pair<EquipIterator, EquipIterator>& out)
{
    static const EquipMap none;
    IModelViewInstanceController* controller = instance();
    const EquipMap& equips = controller ? controller->getEquips() : none;
    out = std::make_pair(equips.begin(), equips.end());
    return out;
}

bool ModelViewWrapper::batchLoadUnloadEquip(const std::vector<EquipInfo>& equips)
{
    logInfo(mName.toString() + "->batchLoadUnloadEquip(" + equipListText(equips) + ")");
    if (IModelViewInstanceController* controller = instance())
        for (const EquipInfo& info : equips)
            controller->loadEquip(info);
    return true;
}

std::vector<EquipInfo>& ModelViewWrapper::getEquipList(std::vector<EquipInfo>& out) const
{
    out.clear();
    if (IModelViewInstanceController* controller = instance())
        for (const auto& entry : controller->getEquips())
            out.push_back(entry.second);
    return out;
}

// Placement and motion.

Quaternion ModelViewWrapper::toOrientation(const Vector2& yawPitch) const
{
    float yaw = yawPitch.x;
    float pitch = yawPitch.y;
    wrapYawPitch(yaw, pitch);
    if (mMoveMode == 3)
        pitch = 0.0f;
    return Quaternion(Radian(yaw), Vector3::UNIT_Y) * Quaternion(Radian(pitch), Vector3::UNIT_Z);
}

Vector2 ModelViewWrapper::toYawPitch(const Quaternion& orientation)
{
    const Vector3 d = orientation * Vector3::UNIT_X;
    const float length = d.length();
    if (std::fabs(length) <= 1.1920929e-7f)
        return Vector2::ZERO;
    const float cosine = -d.y / length;
    const float angle = cosine >= 1.0f ? 0.0f : cosine <= -1.0f ? Math::PI : std::acos(cosine);
    return Vector2(-std::atan2(d.z, d.x), angle - Math::HALF_PI);
}

void ModelViewWrapper::refreshAnimationRate()
{
    // The rate that scales the walk cycle: the move speed over the world height scale.
    const float scaleY = mModelView ? mModelView->_getDerivedScale().y : 1.0f;
    mAnimationRate = scaleY != 0.0f ? mMoveSpeed / scaleY : 0.0f;
}

void ModelViewWrapper::setWorldPosition(const Vector3& position)
{
    if (!mModelView)
        return;
    mModelView->_setDerivedPosition(position);
    if (mMoveMode == 3)
        if (IModelViewAnimationTrackController* tracks = track())
            tracks->placeOnGround(position, true, false);
}

Vector3 ModelViewWrapper::getWorldPosition() const
{
    return mModelView ? mModelView->_getDerivedPosition() : Vector3::ZERO;
}

void ModelViewWrapper::setPosition(const Vector3& position)
{
    if (mModelView)
        mModelView->setPosition(position);
}

Vector3 ModelViewWrapper::getPosition() const
{
    return mModelView ? mModelView->getPosition() : Vector3::ZERO;
}

void ModelViewWrapper::rotateYawPitch(const Vector2& yawPitch)
{
    if (mModelView)
        mModelView->setOrientation(mModelView->getOrientation() * toOrientation(yawPitch));
}

void ModelViewWrapper::setYawPitch(const Vector2& yawPitch)
{
    if (mModelView)
        mModelView->setOrientation(toOrientation(yawPitch));
}

Vector2 ModelViewWrapper::getYawPitch() const
{
    return mModelView ? toYawPitch(mModelView->getOrientation()) : Vector2::ZERO;
}

void ModelViewWrapper::rotateWorldYawPitch(const Vector2& yawPitch)
{
    if (mModelView)
        mModelView->_setDerivedOrientation(mModelView->_getDerivedOrientation() * toOrientation(yawPitch));
}

void ModelViewWrapper::setWorldYawPitch(const Vector2& yawPitch)
{
    if (mModelView)
        mModelView->_setDerivedOrientation(toOrientation(yawPitch));
}

Vector2 ModelViewWrapper::getWorldYawPitch() const
{
    return mModelView ? toYawPitch(mModelView->_getDerivedOrientation()) : Vector2::ZERO;
}

void ModelViewWrapper::setTargetYawPitch(const Vector2& yawPitch)
{
    // A target to turn to and keep, not a rate to spin at.
    if (ModelViewLocalAnimationController* local = localAnimation())
        local->turnTo(toOrientation(yawPitch), ModelViewLocalAnimationController::TURN_SECONDS);
}

Vector2 ModelViewWrapper::getTargetYawPitch() const
{
    ModelViewLocalAnimationController* local = localAnimation();
    return local ? toYawPitch(local->getTargetOrientation()) : Vector2::ZERO;
}

void ModelViewWrapper::setScale(const Vector3& scale)
{
    stopScaleByTime();
    if (mModelView)
        mModelView->setScale(scale);
}

Vector3 ModelViewWrapper::getScale() const
{
    return mModelView ? mModelView->getScale() : Vector3::UNIT_SCALE;
}

void ModelViewWrapper::setWorldScale(const Vector3& scale)
{
    stopScaleByTime();
    if (mModelView)
        mModelView->_setDerivedScale(scale);
}

Vector3 ModelViewWrapper::getWorldScale() const
{
    return mModelView ? mModelView->_getDerivedScale() : Vector3::UNIT_SCALE;
}

Vector2 ModelViewWrapper::getDisplayYawPitch() const
{
    SceneNode* display = mModelView ? mModelView->getDisplayNode() : nullptr;
    if (mModelView && !mModelView->isFacingOverridden() && display)
        return toYawPitch(display->getOrientation());
    return Vector2::ZERO;
}

Vector2 ModelViewWrapper::getDisplayWorldYawPitch() const
{
    SceneNode* display = mModelView ? mModelView->getDisplayNode() : nullptr;
    if (mModelView && !mModelView->isFacingOverridden() && display)
        return toYawPitch(display->_getDerivedOrientation());
    return getWorldYawPitch();
}

void ModelViewWrapper::scaleByTime(float from, float to, float seconds)
{
    ModelViewLocalAnimationController* local = localAnimation();
    if (!local)
        return;
    if (seconds == 0.0f)
    {
        local->stopScale();
        mModelView->setScale(Vector3(to, to, to));
        return;
    }
    local->scaleTo(from, to, std::fabs(to - from) / seconds);
}

void ModelViewWrapper::stopScaleByTime()
{
    if (ModelViewLocalAnimationController* local = localAnimation())
        local->stopScale();
}

void ModelViewWrapper::setMoverType(int type)
{
    IModelViewMovementController* movement = getMovementController();
    IModelViewController* transport = mModelView ? mModelView->getController(MVC_TRANSPORTOR_MOVEMENT) : nullptr;
    if (movement)
        movement->deactivate();
    if (transport)
        transport->deactivate();
    if ((type == 1 || type == 2) && movement)
    {
        movement->activate();
        // Type 1 walks with the sphere mover (kind 2), type 2 with the point mover (kind 1).
        movement->setMoverType(type == 1 ? 2 : 1);
    }
    else if (type == 4 && transport)
        transport->activate();
    mMoverType = type;
}

void ModelViewWrapper::setVelocity(const Vector3& velocity)
{
    IModelViewMovementController* movement = getMovementController();
    if (!movement)
        return;
    mMoveSpeed = velocity.length();
    refreshAnimationRate();
    movement->setMoveVelocity(DirectedMagnitude::fromVector(velocity));
}

Vector3 ModelViewWrapper::getVelocity() const
{
    IModelViewMovementController* movement = getMovementController();
    return movement ? movement->getMoveVelocity().vector() : Vector3::ZERO;
}

void ModelViewWrapper::setMoveMode(int mode, float value)
{
    if (mMoveModeLocked)
        return;
    mMoveModeValue = value;
    mMoveMode = mode;
    if (IModelViewMovementController* movement = getMovementController())
        movement->setModeOne(mode == 1);
    applyMoveMode();
}

void ModelViewWrapper::jump(float speedWithGravity, float speedWithoutGravity, float maxAirTime)
{
    IModelViewMovementController* movement = getMovementController();
    if (!movement)
        return;
    const bool gravity = movement->getAcceleration().vector() != Vector3::ZERO;
    movement->startJump(gravity ? speedWithGravity : speedWithoutGravity, maxAirTime,
                        mModelView->_getDerivedOrientation());
}

Vector3 ModelViewWrapper::getStepVelocity() const
{
    IModelViewMovementController* movement = getMovementController();
    return movement ? movement->getStepVelocity() : Vector3::ZERO;
}

Vector3 ModelViewWrapper::getAcceleration() const
{
    IModelViewMovementController* movement = getMovementController();
    return movement ? movement->getAcceleration().vector() : Vector3::ZERO;
}

void ModelViewWrapper::setAcceleration(const Vector3& acceleration)
{
    if (IModelViewMovementController* movement = getMovementController())
        movement->setAcceleration(DirectedMagnitude::fromVector(acceleration));
}

Vector3 ModelViewWrapper::getCurrentVelocity() const
{
    IModelViewMovementController* movement = getMovementController();
    return movement ? movement->getCurrentVelocity().vector() : Vector3::ZERO;
}

void ModelViewWrapper::setCurrentVelocity(const Vector3& velocity)
{
    if (IModelViewMovementController* movement = getMovementController())
        movement->setCurrentVelocity(DirectedMagnitude::fromVector(velocity));
}

void ModelViewWrapper::setVelocityLimits(bool enabled, const Vector3& lower, const Vector3& upper)
{
    if (IModelViewMovementController* movement = getMovementController())
        movement->setVelocityLimits(enabled, lower, upper);
}

void ModelViewWrapper::copyPlacementTo(IModelViewWrapper* other)
{
    if (!other || other == this)
        return;
    other->setWorldPosition(getWorldPosition());
    other->setWorldYawPitch(getWorldYawPitch());
    other->setWorldScale(getWorldScale());
    ModelViewWrapper* target = dynamic_cast<ModelViewWrapper*>(other);
    IModelViewMovementController* mine = getMovementController();
    IModelViewMovementController* theirs = target ? target->getMovementController() : nullptr;
    if (mine && theirs)
        theirs->copyMovement(*mine);
}

Vector3 ModelViewWrapper::predictPosition(float seconds, unsigned steps)
{
    IModelViewMovementController* movement = getMovementController();
    if (!movement || steps == 0)
        return getWorldPosition();
    return movement->predict(seconds, steps);
}

// Combined-effect groups.

TOgreName ModelViewWrapper::groupStateName(const TOgreName& group) const
{
    return TOgreName("AutoGroupState_" + mName.toString() + "_" + group.toString());
}

ICombineEffectGroupStateWrapper* ModelViewWrapper::play(const TOgreName& group)
{
    const TOgreName stateName = groupStateName(group);
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ICombineEffectGroupResourceManagerWrapper* groups =
        layer ? layer->getCombineEffectGroupResourceManagerWrapper() : nullptr;
    if (!groups)
        return nullptr;
    ICombineEffectGroupStateWrapper* state = groups->getGroupState(stateName);
    if (state)
        state->reset();
    else
        state = groups->createGroupState(stateName, group);
    if (!state)
        return nullptr;
    NecessaryParameter parameter;
    NecessaryParameter::Source source;
    source.wrapper = this;
    parameter.sources.push_back(source);
    const Vector2 yawPitch = getWorldYawPitch();
    PositionInfo target;
    target.first = getWorldPosition();
    target.second = Vector3(std::cos(yawPitch.y) * std::cos(yawPitch.x), std::sin(yawPitch.y),
                            -std::cos(yawPitch.y) * std::sin(yawPitch.x));
    target.third = Vector3::UNIT_SCALE;
    parameter.targets.push_back(target);
    parameter.viewport = layer->getViewport();
    const std::uint16_t count = state->getStageCount();
    for (std::uint16_t i = 0; i < count; ++i)
    {
        IStageStateWrapper* stage = state->getStage(i);
        if (!stage)
            continue;
        stage->start();
        if (INecessaryParamterOperator* op = stage->getParameterOperator())
            op->setParameter(parameter);
    }
    mAutoGroups.insert(group);
    engineLog(0, "[3D] 技能[" + stateName.toString() + "]阶段[所有]开始播放：ModelViewWrapper::play");
    return state;
}

void ModelViewWrapper::stop(const TOgreName& group)
{
    const TOgreName stateName = groupStateName(group);
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    if (ICombineEffectGroupResourceManagerWrapper* groups =
            layer ? layer->getCombineEffectGroupResourceManagerWrapper() : nullptr)
        groups->destoryGroupState(stateName);
    mAutoGroups.erase(group);
    engineLog(0, "[3D] 技能[" + stateName.toString() + "]析构ModelViewWrapper::stop");
}

// Appearance.

void ModelViewWrapper::setAlpha(float alpha)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setAlphaFactor(0, alpha);
}

float ModelViewWrapper::getAlpha() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? look->getAlphaFactor(1) * look->getAlphaFactor(0) : 1.0f;
}

void ModelViewWrapper::setSelected(bool selected)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setSelected(selected);
}

bool ModelViewWrapper::isSelected() const
{
    IModelViewAppearanceController* look = appearance();
    return look && look->isSelected();
}

void ModelViewWrapper::setSelectionEffectId(unsigned id)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setSelectionStyle(static_cast<int>(id));
}

unsigned ModelViewWrapper::getSelectionEffectId() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? static_cast<unsigned>(look->getSelectionStyle()) : 0u;
}

void ModelViewWrapper::setSelectionEffectScale(const Vector3& scale)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setSelectionScale(scale);
}

Vector3 ModelViewWrapper::getSelectionEffectScale() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? look->getSelectionScale() : Vector3::UNIT_SCALE;
}

void ModelViewWrapper::setHighlighted(bool highlighted)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHighlighted(highlighted);
}

bool ModelViewWrapper::isHighlighted() const
{
    IModelViewAppearanceController* look = appearance();
    return look && look->isHighlighted();
}

// The tint and the silhouette are the appearance controller's own, not its interface's.
ModelViewAppearanceController* ModelViewWrapper::appearanceController() const
{
    return controllerOf<ModelViewAppearanceController>(mModelView, MVC_APPEARANCE);
}

void ModelViewWrapper::setColour(const ColourValue& colour)
{
    if (ModelViewAppearanceController* look = appearanceController())
        look->setTint(colour);
}

ColourValue ModelViewWrapper::getColour() const
{
    ModelViewAppearanceController* look = appearanceController();
    return look ? look->getTint() : ColourValue(0, 0, 0, 0);
}

void ModelViewWrapper::setHeadUpTextVisible(bool visible)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHeadUpTextVisible(visible);
}

bool ModelViewWrapper::isHeadUpTextVisible() const
{
    IModelViewAppearanceController* look = appearance();
    return look && look->isHeadUpTextVisible();
}

void ModelViewWrapper::setHeadUpText(const Tessel::WString& text, const TOgreName& font)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHeadUpText(text, font);
}

Tessel::WString ModelViewWrapper::getHeadUpText() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? look->getHeadUpText() : Tessel::WString();
}

void ModelViewWrapper::setHeadUpTextScale(float scale)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHeadUpTextScale(scale);
}

float ModelViewWrapper::getHeadUpTextScale() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? look->getHeadUpTextScale() : 0.0f;
}

void ModelViewWrapper::setShadowVisible(bool visible)
{
    if (IModelViewAppearanceController* look = appearance())
        look->applyShadowSettings(visible);
}

bool ModelViewWrapper::isShadowVisible() const
{
    IModelViewAppearanceController* look = appearance();
    return look && look->isShadowVisible();
}

void ModelViewWrapper::setHeadUpEffect(const TOgreName& effect)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHeadUpEffect(effect);
}

TOgreName ModelViewWrapper::getHeadUpEffect() const
{
    IModelViewAppearanceController* look = appearance();
    return look ? look->getHeadUpEffect() : TOgreName();
}

void ModelViewWrapper::setHeadUpEffectVisible(bool visible)
{
    if (IModelViewAppearanceController* look = appearance())
        look->setHeadUpEffectVisible(visible);
}

bool ModelViewWrapper::isHeadUpEffectVisible() const
{
    IModelViewAppearanceController* look = appearance();
    return look && look->isHeadUpEffectVisible();
}

void ModelViewWrapper::fadeByTime(float from, float to, float seconds)
{
    engineLog(0, "[3D] ModelViewWrapper::fadeByTime(" + StringConverter::toString(from) + "," +
                     StringConverter::toString(to) + "," + StringConverter::toString(seconds) + ")模型淡入淡出");
    if (IModelViewAppearanceController* look = appearance())
        look->fadeByTime(from, to, seconds);
}

void ModelViewWrapper::fadeBySpeed(float from, float to, float speed)
{
    engineLog(0, "[3D] ModelViewWrapper::fadeByTime(" + StringConverter::toString(from) + "," +
                     StringConverter::toString(to) + "," + StringConverter::toString(speed) + ")模型淡入淡出");
    if (IModelViewAppearanceController* look = appearance())
        look->fade(from, to, speed);
}

void ModelViewWrapper::setWaterEffectEnabled(bool enabled)
{
    if (IModelViewAllRoleController* roles = allRole())
        roles->setWaterEffectEnabled(enabled);
}

bool ModelViewWrapper::isWaterEffectEnabled() const
{
    IModelViewAllRoleController* roles = allRole();
    return roles ? roles->isWaterEffectEnabled() : true;
}

void ModelViewWrapper::setSilhouette(bool silhouette)
{
    if (ModelViewAppearanceController* look = appearanceController())
        look->setSilhouette(silhouette);
}

// Tracks.

IModelViewAnimationTrackController* ModelViewWrapper::stoppedTrack()
{
    IModelViewAnimationTrackController* tracks = track();
    if (!tracks)
        return nullptr;
    tracks->stopTrack();
    return tracks->hasTrackTarget() ? tracks : nullptr;
}

bool ModelViewWrapper::startTrack(const Curve& path, float speed, int flags, MoveCallback* callback)
{
    IModelViewAnimationTrackController* tracks = stoppedTrack();
    if (!tracks)
        return false;
    if (path.size() >= 2)
        tracks->startTrack(path, speed, flags, callback, this);
    return true;
}

bool ModelViewWrapper::moveAlongCurve(const Curve& curve, float speed, int flags, MoveCallback* callback)
{
    if (!track() || curve.empty())
        return false;
    mMoveSpeed = speed;
    refreshAnimationRate();
    return startTrack(curve, speed, flags, callback);
}

bool ModelViewWrapper::moveTo(const Vector3& point, float speed, int flags, MoveCallback* callback)
{
    if (!track())
        return false;
    mMoveSpeed = speed;
    refreshAnimationRate();
    return startTrack({getWorldPosition(), point}, speed, flags, callback);
}

bool ModelViewWrapper::startJump(const Vector3& point, float speed, int flags, MoveCallback* callback)
{
    IModelViewAnimationTrackController* tracks = stoppedTrack();
    if (!tracks)
        return false;
    tracks->startJump(point, speed, flags, callback);
    return true;
}

bool ModelViewWrapper::jumpTo(const Vector3& point, float speed, int flags, MoveCallback* callback)
{
    return startJump(point, speed, flags, callback);
}

bool ModelViewWrapper::queryReservedE(int, int, int)
{
    return track() != nullptr;
}

float ModelViewWrapper::speedToCover(float distance, float seconds)
{
    // No time (or none that makes sense) is a move at once: the fastest track there is.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return std::numeric_limits<float>::max();
    const float speed = distance / seconds;
    return std::isfinite(speed) ? speed : std::numeric_limits<float>::max();
}

bool ModelViewWrapper::moveAlongCurveInTime(const Curve& curve, float seconds, int flags, MoveCallback* callback)
{
    if (curve.empty())
        return false;
    return startTrack(curve, speedToCover(curveLength(curve), seconds), flags, callback);
}

bool ModelViewWrapper::moveToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback)
{
    const Vector3 start = getWorldPosition();
    return startTrack({start, point}, speedToCover(start.distance(point), seconds), flags, callback);
}

bool ModelViewWrapper::jumpToInTime(const Vector3& point, float seconds, int flags, MoveCallback* callback)
{
    const Vector3 start = getWorldPosition();
    return startJump(point, speedToCover(start.distance(point), seconds), flags, callback);
}

bool ModelViewWrapper::stopTrackMove()
{
    IModelViewAnimationTrackController* tracks = track();
    if (tracks)
        tracks->stopTrack();
    return tracks != nullptr;
}

bool ModelViewWrapper::setMoveSpeed(float speed)
{
    IModelViewAnimationTrackController* tracks = track();
    if (!tracks)
        return false;
    mMoveSpeed = speed;
    refreshAnimationRate();
    tracks->setTrackSpeed(speed);
    return true;
}

float ModelViewWrapper::getMoveSpeed() const
{
    IModelViewAnimationTrackController* tracks = track();
    return tracks ? tracks->getTrackSpeed() : 0.0f;
}

void* ModelViewWrapper::snapToGround(const Vector3& position, bool placeNow, bool keepHeight)
{
    IModelViewAnimationTrackController* tracks = track();
    return tracks ? tracks->placeOnGround(position, placeNow, keepHeight) : nullptr;
}

std::uint32_t ModelViewWrapper::flyEquip(const TOgreName& model, float first, float second, int flags,
                                         MoveCallback* callback, const EffectList& effects)
{
    IModelViewAnimationTrackController* tracks = track();
    return tracks ? tracks->flyEquip(model.toString(), first, second, flags, callback, effects) : 0u;
}

bool ModelViewWrapper::cancelFlyEquip(std::uint32_t handle)
{
    IModelViewAnimationTrackController* tracks = track();
    if (!tracks)
        return false;
    if (!tracks->hasFlyEquip(handle))
    {
        logError(mName.toString() + "->cancelFlyEquip(" + std::to_string(static_cast<int>(handle)) + ")时找不到句柄");
        return false;
    }
    tracks->cancelFlyEquip(handle);
    return true;
}

// Ground probes.

float ModelViewWrapper::castGroundRay(const Vector3& origin, const Vector3& direction, float length)
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ICollisionWorld* world = layer ? layer->getCollisionWorld() : nullptr;
    float distance = 0.0f;
    if (world && world->rayQuery(Ray(origin, direction), length, distance, kGroundMask))
        return distance;
    return -1.0f;
}

Vector4 ModelViewWrapper::probeGround(const Vector3& direction, float distance)
{
    Vector4 result(0, 0, 0, -1);
    Vector3 n = direction;
    if (n.length() > 1e-8f)
        n.normalise();
    const Vector3 start = getWorldPosition() + Vector3(0, 2, 0);
    const float hit = castGroundRay(start, n, distance);
    const float travel = hit >= 0.0f ? std::min(distance, hit) : distance;
    const Vector3 point = start + n * travel;
    result.w = travel;
    const Vector3 above(point.x, point.y + 0.1f, point.z);
    const float down = castGroundRay(above, Vector3::NEGATIVE_UNIT_Y, 2.0f);
    result.x = point.x;
    result.y = above.y - (down >= 0.0f ? down : 2.0f);
    result.z = point.z;
    return result;
}

bool ModelViewWrapper::probeGroundAtAngle(float distance, float yawOffset, Vector4& out)
{
    out = Vector4(0, 0, 0, -1);
    const Vector3 start = getWorldPosition() + Vector3(0, 2, 0);
    const float angle = getWorldYawPitch().x + yawOffset;
    Vector3 n(std::cos(angle), 0, std::sin(angle));
    n.normalise();
    const float hit = castGroundRay(start, n, distance);
    const float travel = hit >= 0.0f ? std::min(distance, hit) : distance;
    const Vector3 point = start + n * travel;
    const float down = castGroundRay(point, Vector3::NEGATIVE_UNIT_Y, 20.0f);
    if (down < 0.0f)
        return false;
    out.x = point.x;
    out.y = point.y - down;
    out.z = point.z;
    return true;
}

// UI animations.

std::uint32_t ModelViewWrapper::playUIAnimation(const TOgreName& animation, UIAnimationCallback* callback,
                                                const TOgreName& bone, bool flag, const Vector3& offset)
{
    IModelViewUIAnimationController* ui = uiAnimation();
    return ui ? ui->playUIAnimation(animation, callback, bone, flag, offset) : 0u;
}

void ModelViewWrapper::stopUIAnimation(std::uint32_t handle)
{
    if (IModelViewUIAnimationController* ui = uiAnimation())
        ui->stopUIAnimation(handle);
}

float ModelViewWrapper::getSceneAnimationLength(const TOgreName& animation) const
{
    IModelViewManager* manager = mModelView ? mModelView->getManager() : nullptr;
    SceneManager* scene = manager ? manager->getSceneManager() : nullptr;
    const std::string name = animation.toString();
    return scene && scene->hasAnimation(name) ? scene->getAnimation(name)->getLength() : 0.0f;
}

float ModelViewWrapper::getUIAnimationLength(std::uint32_t handle) const
{
    IModelViewUIAnimationController* ui = uiAnimation();
    return ui ? ui->getLength(handle) : 0.0f;
}

bool ModelViewWrapper::isUIAnimationFinished(std::uint32_t handle) const
{
    IModelViewUIAnimationController* ui = uiAnimation();
    return ui ? ui->hasEnded(handle) : true;
}

float ModelViewWrapper::getUIAnimationTime(std::uint32_t handle) const
{
    IModelViewUIAnimationController* ui = uiAnimation();
    return ui ? ui->getTimePosition(handle) : 0.0f;
}

void ModelViewWrapper::setUIAnimationTime(std::uint32_t handle, float time)
{
    if (IModelViewUIAnimationController* ui = uiAnimation())
        ui->setTimePosition(handle, time);
}

void ModelViewWrapper::resetUIAnimationTime(std::uint32_t handle)
{
    setUIAnimationTime(handle, 0.0f);
}

void ModelViewWrapper::setInstanceFlag(bool flag)
{
    if (IModelViewInstanceController* controller = instance())
        controller->setUserFlag(flag ? 1 : 0);
}

bool ModelViewWrapper::getInstanceFlag() const
{
    IModelViewInstanceController* controller = instance();
    return controller && controller->getUserFlag() != 0;
}

// Children.

bool ModelViewWrapper::addChild(IModelViewWrapper* child)
{
    return mModelView && child && mModelView->addChild(child->getView());
}

bool ModelViewWrapper::removeChild(std::uint16_t index)
{
    return mModelView && mModelView->removeChild(index);
}

bool ModelViewWrapper::removeChild(const TOgreName& name)
{
    return mModelView && mModelView->removeChild(name);
}

bool ModelViewWrapper::removeChild(IModelViewWrapper* child)
{
    return mModelView && child && mModelView->removeChild(child->getView());
}

bool ModelViewWrapper::removeAllChildren()
{
    return mModelView && mModelView->removeAllChildren();
}

std::uint16_t ModelViewWrapper::numChildren() const
{
    return mModelView ? mModelView->numChildren() : 0;
}

IModelViewWrapper* ModelViewWrapper::getChild(std::uint16_t index) const
{
    return mModelView ? wrapperOf(mModelView->getChild(index)) : nullptr;
}

IModelViewWrapper* ModelViewWrapper::getChild(const TOgreName& name) const
{
    return mModelView ? wrapperOf(mModelView->getChild(name)) : nullptr;
}

bool ModelViewWrapper::hasChild(const TOgreName& name) const
{
    return mModelView && mModelView->hasChild(name);
}

bool ModelViewWrapper::setParent(IModelViewWrapper* parent)
{
    return mModelView && mModelView->setParent(parent ? parent->getView() : nullptr);
}

IModelViewWrapper* ModelViewWrapper::getParent() const
{
    return mModelView ? wrapperOf(mModelView->getParent()) : nullptr;
}

bool ModelViewWrapper::removeFromParent()
{
    return mModelView && mModelView->removeFromParent();
}

// Life.

void ModelViewWrapper::destroyModelView()
{
    shutdown();
    if (!mModelView)
        return;
    for (int type : {MVC_ALL_ROLE, MVC_ANIMATION_TRACK, MVC_APPEARANCE, MVC_MOVEMENT, MVC_INSTANCE,
                     MVC_LOCAL_ANIMATION})
        if (IModelViewController* controller = mModelView->getController(type))
        {
            mModelView->unregisterController(controller);
            delete controller;
        }
    IModelView* view = mModelView;
    mModelView = nullptr;
    view->removeListener(this);
    if (IModelViewManager* manager = view->getManager())
        manager->destroyModelView(view->getName());
}

void ModelViewWrapper::update(float timeSinceLastFrame)
{
    if (mModelView)
        mModelView->update(timeSinceLastFrame);
    static const struct
    {
        std::uint32_t bit;
        void (IModelViewWrapper::Listener::*notify)();
    } deliveries[] = {
        {MVP_ORIENTATION, &IModelViewWrapper::Listener::onOrientationChanged},
        {MVP_SCALE, &IModelViewWrapper::Listener::onScaleChanged},
        {MVP_POSITION, &IModelViewWrapper::Listener::onPositionChanged},
        {MVP_TURN_FINISHED, &IModelViewWrapper::Listener::onTurnFinished},
        {MVP_MOVE_STATE, &IModelViewWrapper::Listener::onMoveStateChanged},
        {MVP_MOVE_STOPPED, &IModelViewWrapper::Listener::onMoveStopped},
        {MVP_ATTACHED_TO_BONE, &IModelViewWrapper::Listener::onAttachedToBone},
        {MVP_DETACHED_FROM_BONE, &IModelViewWrapper::Listener::onDetachedFromBone},
        {MVP_ATTACH_FAILED, &IModelViewWrapper::Listener::onAttachToBoneFailed},
        {MVP_DETACH_FAILED, &IModelViewWrapper::Listener::onDetachFromBoneFailed},
        {MVP_FADE_FINISHED, &IModelViewWrapper::Listener::onFadeFinished},
        {MVP_MODEL_LOADED, &IModelViewWrapper::Listener::onModelLoaded},
    };
    // A client may end this character from a notification (a new one of the same name
    // flushes the old): the bits are taken first and the walk stops once it is gone.
    const std::uint32_t pending = mPendingNotifications;
    mPendingNotifications = 0;
    const std::weak_ptr<bool> alive = mAlive;
    for (const auto& delivery : deliveries)
    {
        if (alive.expired())
            return;
        if (!(pending & delivery.bit) || !mListener)
            continue;
        // The walk rate follows the world scale.
        if (delivery.bit == MVP_SCALE)
            refreshAnimationRate();
        (mListener->*delivery.notify)();
    }
}
} // namespace Ogre
