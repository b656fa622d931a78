#include "engine/display/attach/ModelViewBoneRide.h"

#include "engine/animation/display/SceneNodeMovableObject.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/attach/AttachToBoneListenerSource.h"
#include "engine/display/attach/AttachToBoneListenerTarget.h"
#include "engine/display/attach/AttachToBoneListenerTargetDestroy.h"
#include "engine/display/modelview/ModelViewInstanceController.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

#include <cmath>
#include <cstdint>

namespace Ogre
{
namespace
{
const float kTiny = 1.1920929e-07f;

bool hasBone(Entity* entity, const std::string& bone)
{
    return entity && entity->hasSkeleton() && entity->getSkeleton()->hasBone(bone);
}

void setDecalShadow(IModelView* view, bool on)
{
    if (auto* appearance = dynamic_cast<IModelViewAppearanceController*>(view->getController(MVC_APPEARANCE)))
        appearance->setDecalShadow(on);
}

// Whether the view is the target or one the target rides on, directly or through others:
// riding it would carry the rider round in a loop.
bool carries(IModelView* target, const IModelView* view)
{
    const int kLongestChain = 64;
    for (int i = 0; target && i < kLongestChain; ++i)
    {
        if (target == view)
            return true;
        auto* ride = dynamic_cast<IModelViewBoneAttachment*>(target->getController(MVC_INSTANCE));
        target = ride ? ride->getAttachedView() : nullptr;
    }
    return false;
}

// Hands a listener to the controller that holds it for deletion; without that
// controller the listener stays where it is, disarmed.
template <class L> void dropListener(L*& listener, ModelViewInstanceController* holder)
{
    if (!listener)
        return;
    listener->disarm();
    if (holder)
        holder->deleteListenerLater(listener);
    listener = nullptr;
}
} // namespace

ModelViewBoneRide::ModelViewBoneRide(ModelViewInstanceController* controller) : mController(controller) {}

ModelViewBoneRide::~ModelViewBoneRide()
{
    if (mTarget && !detachFromBone())
    {
        // The view cannot be put back: at least let go of the carrier's bone.
        if (mBoneMovable && mBoneMovable->isParentTagPoint())
            static_cast<TagPoint*>(mBoneMovable->getParentNode())
                ->getParentEntity()
                ->detachObjectFromBone(mBoneMovable);
        resetAttachment();
    }
}

ModelViewInstanceController* ModelViewBoneRide::targetController() const
{
    return mTarget ? dynamic_cast<ModelViewInstanceController*>(mTarget->getController(MVC_INSTANCE))
                   : nullptr;
}

Entity* ModelViewBoneRide::targetEntity() const
{
    ModelViewInstanceController* target = targetController();
    return target ? target->getEntity() : nullptr;
}

bool ModelViewBoneRide::attachToBone(IModelView* target, const std::string& boneName, const Vector3& position,
                                     const Quaternion& orientation, const Vector3& scale)
{
    detachFromBone();
    if (carries(target, mController->getModelView()))
        return false;
    auto* targetInstance =
        target ? dynamic_cast<ModelViewInstanceController*>(target->getController(MVC_INSTANCE)) : nullptr;
    if (!targetInstance)
        return false;
    mTarget = target;
    mBoneName = boneName;
    mOffsetPosition = position;
    mOffsetOrientation = orientation;
    mAttachScale = scale;
    mDestroyListener = new AttachToBoneListenerTargetDestroy(this);
    targetInstance->addListener(mDestroyListener, "ModelViewInstanceController::attachToBone0");
    if (!mController->isLoaded())
    {
        mSourceListener = new AttachToBoneListenerSource(this);
        mController->addListener(mSourceListener, "ModelViewInstanceController::attachToBone1");
    }
    if (!targetInstance->isLoaded())
    {
        mTargetListener = new AttachToBoneListenerTarget(this);
        targetInstance->addListener(mTargetListener, "ModelViewInstanceController::attachToBone2");
    }
    if (mController->isLoaded() && targetInstance->isLoaded())
        attachNow();
    return true;
}

void ModelViewBoneRide::onSourceLoaded(AttachToBoneListenerSource* listener)
{
    if (!mTargetListener)
        attachNow();
    if (mSourceListener == listener)
        dropListener(mSourceListener, mController);
}

void ModelViewBoneRide::onTargetLoaded(AttachToBoneListenerTarget* listener)
{
    if (!mSourceListener)
        attachNow();
    if (mTargetListener == listener)
        dropListener(mTargetListener, targetController());
}

void ModelViewBoneRide::onTargetReleased(AttachToBoneListenerTargetDestroy* listener)
{
    if (mDestroyListener != listener)
        return;
    dropListener(mDestroyListener, targetController());
    detachFromBone();
}

bool ModelViewBoneRide::attachNow()
{
    const bool done = doAttachToBone();
    IModelView* view = mController->getModelView();
    view->forEachListener(
        [done](IModelView::Listener* l)
        {
            if (done)
                l->onAttachedToBone();
            else
                l->onAttachToBoneFailed();
        });
    return done;
}

bool ModelViewBoneRide::detachNow()
{
    const bool done = doDetachFromBone();
    IModelView* view = mController->getModelView();
    view->forEachListener(
        [done](IModelView::Listener* l)
        {
            if (done)
                l->onDetachedFromBone();
            else
                l->onDetachFromBoneFailed();
        });
    return done;
}

bool ModelViewBoneRide::detachFromBone()
{
    return doDetachFromBone();
}

bool ModelViewBoneRide::doAttachToBone()
{
    IModelView* view = mController->getModelView();
    Entity* carrier = targetEntity();
    SceneNode* node = view->getSceneNode();
    if (!mController->getInstance() || !hasBone(carrier, mBoneName) || !mController->getEntity() || !node ||
        mAttached)
        return false;
    const Vector3 viewScale = view->getScale();
    const Vector3 scale = mAttachScale * viewScale;
    if (SceneNode* parent = node->getParentSceneNode())
        parent->removeChild(node);
    const std::string name =
        "SceneNodeMovableObject_" + std::to_string(reinterpret_cast<std::uintptr_t>(mController));
    mBoneMovable = new SceneNodeMovableObject(name);
    mBoneMovable->setAttachSceneNode(node);
    TagPoint* tag = EntityHelper::attachObjectToBone(mBoneMovable, carrier, mBoneName, mOffsetOrientation,
                                                     mOffsetPosition);
    if (!tag)
    {
        // Put the node back where it was rather than leave it out of the scene.
        mBoneMovable->setAttachSceneNode(nullptr);
        delete mBoneMovable;
        mBoneMovable = nullptr;
        view->getSceneManager()->getRootSceneNode()->addChild(node);
        return false;
    }
    tag->setInheritScale(false);
    tag->setScale(scale);
    node->setScale(scale);
    view->deactivateController(MVC_MOVEMENT);
    setDecalShadow(view, false);
    mAttached = true;
    return true;
}

bool ModelViewBoneRide::doDetachFromBone()
{
    if (!mController->getInstance() || !mTarget)
        return false;
    IModelView* view = mController->getModelView();
    if (mAttached)
    {
        Entity* carrier = targetEntity();
        SceneNode* node = view ? view->getSceneNode() : nullptr;
        if (!hasBone(carrier, mBoneName) || !mController->getEntity() || !node)
            return false;
        node->_update(true, false);
        const Vector3 position = node->_getDerivedPosition();
        const Vector3 facing = node->_getDerivedOrientation() * Vector3::UNIT_X;
        const float heading = facing.length() <= kTiny ? 0.0f : -std::atan2(facing.z, facing.x);
        const Vector3 scale = view->getScale() / mAttachScale;
        EntityHelper::getEntityHelper(carrier)->detachObjectFromBone(mBoneMovable);
        mBoneMovable->setAttachSceneNode(nullptr);
        view->getSceneManager()->getRootSceneNode()->addChild(node);
        node->setPosition(position);
        node->setOrientation(Quaternion(Radian(heading), Vector3::UNIT_Y));
        node->setScale(scale);
        view->activateController(MVC_MOVEMENT);
        setDecalShadow(view, true);
    }
    resetAttachment();
    return true;
}

void ModelViewBoneRide::resetAttachment()
{
    ModelViewInstanceController* target = targetController();
    dropListener(mSourceListener, mController);
    dropListener(mTargetListener, target);
    mTarget = nullptr;
    mBoneName.clear();
    mAttached = false;
    dropListener(mDestroyListener, target);
    delete mBoneMovable;
    mBoneMovable = nullptr;
}
} // namespace Ogre
