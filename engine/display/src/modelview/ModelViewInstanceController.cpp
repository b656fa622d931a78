#include "engine/display/modelview/ModelViewInstanceController.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/render/hittest/HitTestOwner.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/SelectorObjectSeter.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/attach/GroundAlignment.h"
#include "engine/display/attach/ModelViewBoneRide.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/wrapper/ModelViewWrapper.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>

#include <cmath>
#include <vector>

namespace Ogre
{
namespace
{
const int kMainRolePriority = 11;
const int kNormalPriority = 60;
const std::uint32_t kPlaceholderFlags = 0x800014;
// The engine-wide switch of skeleton animation, over each view's own.
bool s_skeletonsDisabled = false;

bool rescaled(const Vector3& scale)
{
    for (int i = 0; i < 3; ++i)
        if (scale[i] >= 1.06f || scale[i] <= 0.94f)
            return true;
    return false;
}
} // namespace

ModelViewInstanceController::ModelViewInstanceController(IModelView* modelView)
    : mModelView(modelView), mRide(std::make_unique<ModelViewBoneRide>(this))
{
}

ModelViewInstanceController::~ModelViewInstanceController()
{
    mRide.reset();
    deleteQueuedListeners();
    if (mInstance)
        mInstance->removeListener(this);
    destroyPlaceholder();
    mEquips.clear();
    mSharedIterator.reset();
}

TOgreName ModelViewInstanceController::getTypeName() const
{
    static const TOgreName name("ModelViewInstanceController");
    return name;
}

bool ModelViewInstanceController::activate()
{
    mActive = true;
    return true;
}

bool ModelViewInstanceController::deactivate()
{
    if (mActive)
    {
        unload();
        mActive = false;
    }
    return true;
}

void ModelViewInstanceController::update(float seconds)
{
    deleteQueuedListeners();
    // A rider follows its carrier's bone, not the ground.
    if (!mGroundAligned || mRide->isRiding())
        return;
    if (!mExplicitNormal)
    {
        Vector3 normal;
        mGroundNormal =
            GroundAlignment::groundNormalUnder(collisionWorld(), mModelView->_getDerivedPosition(), 6.0f, normal)
                ? normal
                : Vector3::UNIT_Y;
    }
    turnToGroundNormal(mGroundNormal, mGroundAligned, true, seconds);
}

void ModelViewInstanceController::deleteQueuedListeners()
{
    std::set<Listener*> doomed;
    doomed.swap(mListenersToDelete);
    for (Listener* listener : doomed)
    {
        mListeners.erase(listener);
        mPendingRemovals.erase(listener);
        delete listener;
    }
}

void ModelViewInstanceController::setVisible(bool visible)
{
    if (SceneNode* node = mModelView->getSceneNode())
        node->setVisible(visible, true);
}

void ModelViewInstanceController::addListener(Listener* listener, const std::string& name)
{
    if (mPendingRemovals.erase(listener))
        return;
    mListeners.emplace(listener, name);
}

void ModelViewInstanceController::removeListener(Listener* listener)
{
    mPendingRemovals.insert(listener);
}

void ModelViewInstanceController::removeAllListeners()
{
    mPendingRemovals.clear();
    for (auto& entry : mListeners)
        mPendingRemovals.insert(entry.first);
}

void ModelViewInstanceController::flush()
{
    if (mSharedIterator && mSharedIterator.use_count() > 1)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "不能多次调用ModelViewInstanceController::getListenerIterator",
                      "ModelViewInstanceController::getListenerIterator");
    mSharedIterator.reset();
    deleteQueuedListeners();
    for (Listener* listener : mPendingRemovals)
        mListeners.erase(listener);
    mPendingRemovals.clear();
}

std::shared_ptr<IModelViewInstanceController::ListenerIterator> ModelViewInstanceController::getListenerIterator()
{
    flush();
    mSharedIterator = std::make_shared<ListenerIterator>(ListenerIterator{mListeners.begin(), mListeners.end()});
    return mSharedIterator;
}

template <class F> void ModelViewInstanceController::notify(F&& call)
{
    flush();
    // Removals during the walk wait for the next flush, so the map does not change here.
    for (auto& entry : mListeners)
        if (!mPendingRemovals.count(entry.first))
            call(entry.first);
}

int ModelViewInstanceController::releasePriority() const
{
    return mModelView->getController(MVC_MAIN_ROLE) ? kMainRolePriority : kNormalPriority;
}

bool ModelViewInstanceController::load(const std::string& resourceName, bool async)
{
    mResourceName = resourceName;
    IEObjectLoader* loader = IEObjectLoader::getSingletonPtr();
    IEObject* object = loader ? loader->createEntityObject(resourceName) : nullptr;
    if (!object)
    {
        engineLog(ENGINE_LOG_NORMAL, "载入资源" + resourceName + "失败");
        return false;
    }
    if (mInstance)
        unload();
    mResourceName = resourceName;
    mInstance = object;
    hookInstance();
    createPlaceholder();
    if ((mInstance->getStateBits() & IEObject::STATE_TEMPLATE) ||
        (mInstance->getRoot()->getStateBits() & IEObject::STATE_RELEASED))
        return true;
    mLoading = true;
    if (async)
    {
        if (!mInstance->getRoot()->isQueued())
            loader->queueLoad(mInstance->getRoot(), kNormalPriority);
    }
    else
        loader->loadNow(mInstance);
    return true;
}

void ModelViewInstanceController::hookInstance()
{
    mInstance->addListener(this);
    notify([this](Listener* l) { l->onInstanceCreated(this); });
}

void ModelViewInstanceController::unhookInstance()
{
    mInstance->removeListener(this);
    notify([this](Listener* l) { l->onInstanceReleased(this); });
    mGroundAligned = false;
}

void ModelViewInstanceController::createPlaceholder()
{
    SceneManager* scene = mModelView->getSceneManager();
    SceneNode* parent = mModelView->getSceneNode();
    if (mPlaceholderNode || !scene || !parent)
        return;
    const std::string suffix = std::to_string(reinterpret_cast<std::uintptr_t>(this));
    mPlaceholderNode = parent->createChildSceneNode("simpleModelNode" + suffix);
    mPlaceholder = scene->createEntity("simpleModel" + suffix, SceneManager::PT_CUBE);
    for (unsigned i = 0; i < mPlaceholder->getNumSubEntities(); ++i)
        mPlaceholder->getSubEntity(i)->setMaterialName("SubSelector");
    mPlaceholder->getUserObjectBindings().setUserAny(Any(mModelView));
    mPlaceholder->setQueryFlags(kPlaceholderFlags);
    HitTestOwner::set(*mPlaceholder, mModelView);
    mPlaceholderNode->attachObject(mPlaceholder);
    mPlaceholderNode->setPosition(Vector3(0, 1, 0));
    mPlaceholderNode->setScale(Vector3(0.01f, 0.02f, 0.01f));
}

void ModelViewInstanceController::destroyPlaceholder()
{
    if (!mPlaceholderNode)
        return;
    SceneManager* scene = mModelView->getSceneManager();
    if (scene)
    {
        scene->destroyEntity(mPlaceholder);
        scene->destroySceneNode(mPlaceholderNode);
    }
    mPlaceholder = nullptr;
    mPlaceholderNode = nullptr;
}

void ModelViewInstanceController::onProcessResponse(IEObject*)
{
    mLoading = false;
    if (!mInstance || !mInstance->getEntity())
    {
        // A failed load stays unloaded rather than throwing on the main thread.
        engineLog(ENGINE_LOG_ERROR, "[3D] 载入模型失败:" + mResourceName);
        return;
    }
    markSelectors();
    if (mLoaded)
    {
        notify([this](Listener* l) { l->onReloaded(this); });
        return;
    }
    applyLoadedModel();
    mLoaded = true;
    notify([this](Listener* l) { l->onLoaded(this); });
    mModelView->forEachListener([](IModelView::Listener* l) { l->onModelLoaded(); });
}

void ModelViewInstanceController::applyLoadedModel()
{
    destroyPlaceholder();
    Entity* entity = mInstance->getEntity();
    // Picks name the view unless the scene-object layer gave the entity its selector.
    if (!HitTestOwner::has(*entity))
        HitTestOwner::set(*entity, mModelView);
    SceneNode* node = mModelView->getSceneNode();
    if (node)
    {
        if (!entity->isAttached())
            node->attachObject(entity);
        // A character's wrapper places, turns and scales its view, often before the model
        // arrives: the object's stored placement would throw it back to the world's origin.
        if (!ModelViewWrapper::wrapperOf(mModelView))
        {
            node->setPosition(mInstance->getPosition());
            const Vector3 angles = mInstance->getAngles();
            Matrix3 rotation;
            rotation.FromEulerAnglesXYZ(Degree(angles.x), Degree(angles.y), Degree(angles.z));
            node->setOrientation(Quaternion(rotation));
            node->setScale(mInstance->getScale());
        }
        node->_update(true, false);
    }
    SkeletonInstance* skeleton = entity->hasSkeleton() ? entity->getSkeleton() : nullptr;
    mGroundAligned = skeleton && skeleton->hasBone(GroundAlignment::RUN_POINT);
    // Only views placed on the ground by their wrapper (move mode 0 or 3), or without one,
    // take the slope under them at once.
    const IModelViewWrapper* wrapper = ModelViewWrapper::wrapperOf(mModelView);
    const bool onGround = !wrapper || wrapper->getMoveMode() == 0 || wrapper->getMoveMode() == 3;
    Vector3 normal;
    if (mGroundAligned && onGround &&
        GroundAlignment::groundNormalUnder(collisionWorld(), mModelView->_getDerivedPosition(), 2.5f, normal))
    {
        // Not marked as set from outside: the ground is cast again as the model moves.
        mGroundNormal = normal;
        turnToGroundNormal(normal, true, true, GroundAlignment::SNAP_SECONDS);
    }
    EntityHelper::getEntityHelper(entity)->setSkeletonDisabled(isSkeletonDisabled() || s_skeletonsDisabled);
    entity->setVisible(mModelView->isVisible());
    entity->setVisibilityFlags(mVisibilityFlags);
}

bool ModelViewInstanceController::unload()
{
    if (!mInstance)
        return false;
    // The model goes from the view's node: the loader may keep its entity for another view.
    Entity* entity = mLoaded ? mInstance->getEntity() : nullptr;
    SceneNode* node = mModelView->getSceneNode();
    if (entity && node && entity->getParentSceneNode() == node)
        node->detachObject(entity);
    destroyPlaceholder();
    unhookInstance();
    mResourceName.clear();
    mLoading = false;
    mLoaded = false;
    if (IEObjectLoader* loader = IEObjectLoader::getSingletonPtr())
        loader->release(mInstance, releasePriority());
    mInstance = nullptr;
    return true;
}

bool ModelViewInstanceController::changeModel(const std::string& resourceName, bool async)
{
    if (!mInstance)
        return false;
    IEObjectLoader* loader = IEObjectLoader::getSingletonPtr();
    IEObject* object = loader ? loader->createEntityObject(resourceName) : nullptr;
    if (!object)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "[3D] ModelViewInstanceController::changeModel: 装备资源不存在" + resourceName + "!");
        return false;
    }
    // The equipment moves over to the new model.
    std::vector<IEObject*> equips;
    for (auto& entry : mEquips)
        if (IEObject* equip = entry.second.object)
        {
            if (IEObject* parent = equip->getParent())
                parent->removeChild(equip);
            equips.push_back(equip);
        }
    unhookInstance();
    loader->release(mInstance, releasePriority());
    mInstance = object;
    mResourceName = resourceName;
    for (IEObject* equip : equips)
        mInstance->addChild(equip);
    mLoaded = false;
    hookInstance();
    IEObject* root = mInstance->getRoot();
    if (!(mInstance->getStateBits() & IEObject::STATE_TEMPLATE) &&
        !(root->getStateBits() & IEObject::STATE_RELEASED))
    {
        mLoading = true;
        if (!async)
            loader->loadNow(mInstance);
        else if (!root->isQueued())
            loader->queueLoad(root, releasePriority());
    }
    notify([this, &resourceName](Listener* l) { l->onModelChanged(this, resourceName); });
    return true;
}


void ModelViewInstanceController::onObjectDestroyed(IEObject* object)
{
    if (object != mInstance)
        return;
    mInstance = nullptr;
    reset();
    mLoaded = false;
    notify([this](Listener* l) { l->onInstanceDestroyed(this); });
}

void ModelViewInstanceController::markSelectors()
{
    // Every entity of the tree, equipment included, answers a hit with the model view.
    if (EObject* root = mInstance ? dynamic_cast<EObject*>(mInstance->getRoot()) : nullptr)
    {
        SelectorObjectSeter seter(mModelView);
        root->accept(&seter);
    }
}

void ModelViewInstanceController::reset()
{
    deleteQueuedListeners();
    mRide->detachFromBone();
    mLoaded = false;
    mLoading = false;
    mExplicitNormal = false;
    mGroundNormal = Vector3::UNIT_Y;
}

void ModelViewInstanceController::queueInstanceLoad()
{
    IEObjectLoader* loader = IEObjectLoader::getSingletonPtr();
    if (!loader || !mInstance)
        return;
    IEObject* root = mInstance->getRoot();
    if ((mInstance->getStateBits() & IEObject::STATE_TEMPLATE) ||
        (root->getStateBits() & IEObject::STATE_RELEASED) || root->isQueued())
        return;
    loader->queueLoad(root, releasePriority());
}

EquipInfo* ModelViewInstanceController::findEquip(const std::string& name)
{
    auto it = mEquips.find(name);
    return it == mEquips.end() ? nullptr : &it->second;
}

EquipInfo* ModelViewInstanceController::loadEquip(const EquipInfo& info)
{
    if (findEquip(info.name))
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] ModelViewInstanceController::loadEquip: 装备名字已存在" + info.name + "!");
        return nullptr;
    }
    IEObjectLoader* loader = IEObjectLoader::getSingletonPtr();
    IEObject* object = loader && mInstance ? loader->createEntityObject(info.resourceName) : nullptr;
    if (!object)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "[3D] ModelViewInstanceController::loadEquip: 装备资源不存在" + info.resourceName + "!");
        return nullptr;
    }
    mInstance->addChild(object);
    if (auto* entity = EEntityObject::castFrom(dynamic_cast<EObject*>(object)); entity && !info.boneName.empty())
    {
        OffsetInfo offset;
        offset.pivotBoneName = info.offsetText.empty() ? TOgreName() : TOgreName(info.offsetText);
        offset.position = info.offsetPosition;
        offset.scale = info.offsetScale;
        offset.rotation = info.offsetRotation;
        std::vector<EEntityObject*> parts;
        entity->collectEntityObjects(parts);
        for (EEntityObject* part : parts)
            EEntityObject::rebindToBone(TOgreName(info.boneName), part, offset);
    }
    EquipInfo& stored = mEquips[info.name];
    stored = info;
    stored.object = object;
    markSelectors();
    queueInstanceLoad();
    notify([this, &stored](Listener* l) { l->onEquipLoaded(this, stored); });
    return &stored;
}

bool ModelViewInstanceController::unloadEquip(const std::string& name)
{
    auto it = mEquips.find(name);
    if (it == mEquips.end())
        return false;
    notify([this, &it](Listener* l) { l->onEquipUnloaded(this, it->second); });
    IEObject* object = it->second.object;
    IEObject* parent = object ? object->getParent() : nullptr;
    if (object)
    {
        if (IEObjectLoader* loader = IEObjectLoader::getSingletonPtr())
            loader->release(object, releasePriority());
        if (parent)
            parent->removeChild(object);
    }
    queueInstanceLoad();
    mEquips.erase(it);
    return true;
}

void ModelViewInstanceController::setSkeletonsDisabled(bool disabled)
{
    s_skeletonsDisabled = disabled;
}

bool ModelViewInstanceController::areSkeletonsDisabled()
{
    return s_skeletonsDisabled;
}

void ModelViewInstanceController::setSkeletonDisabled(bool disabled)
{
    mSkeletonDisabled = disabled;
    if (Entity* entity = getEntity())
        EntityHelper::getEntityHelper(entity)->setSkeletonDisabled(disabled || s_skeletonsDisabled);
}

void ModelViewInstanceController::setGroundNormal(const Vector3& normal)
{
    mExplicitNormal = true;
    mGroundNormal = normal;
}

void ModelViewInstanceController::setVisibilityFlags(std::uint32_t flags)
{
    mVisibilityFlags = flags;
    if (Entity* entity = getEntity())
        entity->setVisibilityFlags(flags);
}

bool ModelViewInstanceController::attachToBone(IModelView* target, const std::string& bone, const Vector3& position,
                                               const Quaternion& orientation, const Vector3& scale)
{
    return mRide->attachToBone(target, bone, position, orientation, scale);
}

bool ModelViewInstanceController::detachFromBone()
{
    return mRide->detachFromBone();
}

bool ModelViewInstanceController::isAttachedToBone() const
{
    return mRide->isAttachedToBone();
}

IModelView* ModelViewInstanceController::getAttachedView() const
{
    return mRide->getAttachTarget();
}

const std::string& ModelViewInstanceController::getAttachedBoneName() const
{
    return mRide->getAttachBoneName();
}

void ModelViewInstanceController::turnToGroundNormal(const Vector3& normal, bool align, bool limit, float seconds)
{
    GroundAlignment::turnToGroundNormal(mModelView->getSceneNode(), normal, align, limit, seconds);
}

ICollisionWorld* ModelViewInstanceController::collisionWorld() const
{
    return mCollisionWorld ? mCollisionWorld : mainCollisionWorld();
}

Entity* ModelViewInstanceController::getEntity() const
{
    return mLoaded && mInstance ? mInstance->getEntity() : nullptr;
}

bool ModelViewInstanceController::notifyRenderScale(Entity* entity, bool contextSeen)
{
    if (contextSeen)
        return true;
    if (entity && entity->getParentNode() && rescaled(entity->getParentNode()->_getDerivedScale()))
        EntityHelper::getEntityHelper(entity)->setNormaliseNormals(true);
    return true;
}
} // namespace Ogre
