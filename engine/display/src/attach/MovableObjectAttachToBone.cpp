#include "engine/display/attach/MovableObjectAttachToBone.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"
#include "engine/display/attach/AttachToBoneCallback.h"

#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<int> s_live{0};

const int kLoadingLevel = 1;

const char* const kNoEntity =
    "[3D] MovableObjectAttachToBone::attachToBoneImpl 绑定到骨头上时在模型实体[%s]的骨头[%s]上时，"
    "无法找到对应的Entity，这个Entity可能正在后台载入，MO名称为%s";
const char* const kElsewhere =
    "[3D] MovableObjectAttachToBone::attachToBoneImpl 绑定到骨头上时在模型实体[%s]的骨头[%s]上时，"
    "发现MO已经绑定到其他地方了，MO名称为%s";
const char* const kNoBone = "[3D] MovableObjectAttachToBone::attachToBoneImpl "
                            "绑定到骨头上时在模型实体[%s]上找不到骨头[%s]，MO名称为%s";

std::string describe(const char* pattern, const IModelView* view, const std::string& bone,
                     const MovableObject* object)
{
    return Ext::StringUtil::format(pattern, view ? view->getSceneName().c_str() : "", bone.c_str(),
                                   object ? object->getName().c_str() : "");
}
} // namespace

MovableObjectAttachToBone::MovableObjectAttachToBone()
{
    ++s_live;
}

MovableObjectAttachToBone::~MovableObjectAttachToBone()
{
    // The object comes off the bone with its attacher rather than hanging on unwatched.
    detach();
    unbind();
    --s_live;
}

int MovableObjectAttachToBone::liveCount()
{
    return s_live.load();
}

void MovableObjectAttachToBone::unbind()
{
    if (mInstanceController)
        mInstanceController->removeListener(this);
    mInstanceController = nullptr;
    // A view already gone has forgotten this listener itself.
    if (mModelView && getRegisteredViews().count(mModelView))
        mModelView->removeListener(this);
}

bool MovableObjectAttachToBone::attachToBone(const std::string& boneName, MovableObject* object,
                                             IModelView* view, AttachToBoneCallback* callback)
{
    detach();
    unbind();
    mObject = object;
    mModelView = view;
    mBoneName = boneName;
    mCallback = callback;
    mAttached = false;
    mEntity = nullptr;
    if (!mModelView)
        return false;
    mModelView->addListener(this, "MovableObjectAttachToBone::attachToBone");
    if (IModelViewController* instance = mModelView->getController(MVC_INSTANCE))
        return onRegisterController(instance);
    return false;
}

bool MovableObjectAttachToBone::reset()
{
    detach();
    unbind();
    mObject = nullptr;
    mModelView = nullptr;
    mBoneName.clear();
    mCallback = nullptr;
    return true;
}

bool MovableObjectAttachToBone::onRegisterController(IModelViewController* controller)
{
    if (!controller || controller->getType() != MVC_INSTANCE)
        return false;
    auto* instance = dynamic_cast<IModelViewInstanceController*>(controller);
    if (!instance)
        return false;
    if (mInstanceController && mInstanceController != instance)
        mInstanceController->removeListener(this);
    mInstanceController = instance;
    mInstanceController->addListener(this, "MovableObjectAttachToBone::onRegisterController");
    if (!mInstanceController->isLoaded())
        return false;
    detach();
    return attachToBoneImpl();
}

void MovableObjectAttachToBone::onUnregisterController(IModelViewController* controller)
{
    if (!controller || controller->getType() != MVC_INSTANCE || !mInstanceController)
        return;
    detach();
    mInstanceController->removeListener(this);
    mInstanceController = nullptr;
}

void MovableObjectAttachToBone::onModelViewDestroy(IModelView* view)
{
    if (view != mModelView)
        return;
    detach();
    unbind();
    mModelView = nullptr;
}

bool MovableObjectAttachToBone::onLoaded(IModelViewInstanceController*)
{
    detach();
    attachToBoneImpl();
    return false;
}

void MovableObjectAttachToBone::onReloaded(IModelViewInstanceController*)
{
    detach();
    attachToBoneImpl();
}

void MovableObjectAttachToBone::onInstanceReleased(IModelViewInstanceController*)
{
    detach();
}

bool MovableObjectAttachToBone::attachToBoneImpl()
{
    if (mAttached || !mObject)
        return false;
    Entity* entity = mInstanceController ? mInstanceController->getEntity() : nullptr;
    if (!entity)
    {
        engineLog(kLoadingLevel, describe(kNoEntity, mModelView, mBoneName, mObject));
        return false;
    }
    if (mObject->isAttached())
    {
        engineLog(ENGINE_LOG_ERROR, describe(kElsewhere, mModelView, mBoneName, mObject));
        return false;
    }
    if (!entity->hasSkeleton() || !entity->getSkeleton()->hasBone(mBoneName))
    {
        engineLog(ENGINE_LOG_ERROR, describe(kNoBone, mModelView, mBoneName, mObject));
        return false;
    }
    TagPoint* tag = entity->attachObjectToBone(mBoneName, mObject, Quaternion::IDENTITY, Vector3::ZERO);
    mEntity = entity;
    mAttached = true;
    if (mCallback)
        mCallback->onAttached(entity, tag);
    return true;
}

void MovableObjectAttachToBone::detach()
{
    if (!mAttached)
        return;
    mAttached = false;
    Entity* entity = mEntity;
    mEntity = nullptr;
    // An entity destroyed meanwhile has already let go of the object.
    auto* tag =
        mObject && mObject->isParentTagPoint() ? dynamic_cast<TagPoint*>(mObject->getParentNode()) : nullptr;
    if (tag && tag->getParentEntity() == entity)
        entity->detachObjectFromBone(mObject);
    if (mCallback)
        mCallback->onDetached(entity);
}
} // namespace Ogre
