#include "engine/display/attach/BoneAnimationTracker.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/log/EngineLog.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTagPoint.h>

#include <atomic>

namespace Ogre
{
const char* const BoneAnimationTracker::MESH_NAME = "NodeTrack.mesh";
const char* const BoneAnimationTracker::CARRY_BONE = "AttachPoint";

namespace
{
std::atomic<unsigned> s_carrierNumber{0};

Vector3 worldPositionOf(const MovableObject* object)
{
    Node* node = object ? object->getParentNode() : nullptr;
    return node ? node->_getDerivedPosition() : Vector3::ZERO;
}
} // namespace

BoneAnimationTracker::~BoneAnimationTracker()
{
    stop();
}

bool BoneAnimationTracker::track(SceneNode* node, MovableObject* object, float seconds, float speed,
                                 const std::string& animationName, const MoveCallbackPtr& callback)
{
    if (!callback || !node || !object)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] BoneAnimationTracker::track: 缺少节点、MO或回调");
        return false;
    }
    if (!mEntityCreated)
    {
        const std::string name = "EntityAnimation_" + std::to_string(++s_carrierNumber);
        mCarrierEntity = EntityHelper::createEntity(name, MESH_NAME);
        mEntityCreated = true;
    }
    if (!mCarrierEntity->hasAnimationState(animationName))
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] BoneAnimationTracker::track: " + std::string(MESH_NAME) +
                                        "没有动画[" + animationName + "]");
        return false;
    }
    if (SceneNode* old = mCarrierEntity->getParentSceneNode())
        old->detachObject(mCarrierEntity);
    node->attachObject(mCarrierEntity);
    // The same object carried again comes off the carry bone first.
    if (object->isParentTagPoint())
    {
        auto* tag = static_cast<TagPoint*>(object->getParentNode());
        if (tag->getParentEntity() == mCarrierEntity)
            mCarrierEntity->detachObjectFromBone(object);
    }
    mCarrierEntity->attachObjectToBone(CARRY_BONE, object, Quaternion::IDENTITY, Vector3::ZERO);
    mAnimationState = mCarrierEntity->getAnimationState(animationName);
    mAnimationState->setEnabled(true);
    mAnimationState->setLoop(true);
    callback->onStart(worldPositionOf(object));
    mMoveCallback = callback;
    mCarriedObject = object;
    mTimeLeft = seconds;
    mPlaySpeed = speed;
    if (!mListening)
    {
        Root::getSingleton().addFrameListener(this);
        mListening = true;
    }
    return true;
}

bool BoneAnimationTracker::frameStarted(const FrameEvent& event)
{
    if (!mListening)
        return true;
    if (mAnimationState)
        mAnimationState->addTime(mPlaySpeed * event.timeSinceLastFrame);
    mTimeLeft -= event.timeSinceLastFrame;
    if (mTimeLeft <= 0.0f)
    {
        unregister();
        // The callback may end this tracker's owner: keep it alive through the call.
        MoveCallbackPtr callback = mMoveCallback;
        if (callback)
            callback->onEnd(worldPositionOf(mCarriedObject));
    }
    return true;
}

void BoneAnimationTracker::unregister()
{
    if (!mListening)
        return;
    mListening = false;
    if (Root* root = Root::getSingletonPtr())
        root->removeFrameListener(this);
}

void BoneAnimationTracker::stop()
{
    if (!mEntityCreated)
        return;
    unregister();
    if (SceneNode* node = mCarrierEntity->getParentSceneNode())
        node->detachObject(mCarrierEntity);
    // Not EntityHelper::destroyEntity: that drops the mesh from its manager, and the
    // carrier mesh is shared by every tracker (and stands in for missing models).
    if (SceneManager* manager = mCarrierEntity->_getManager())
        manager->destroyMovableObject(mCarrierEntity);
    else if (Root* root = Root::getSingletonPtr())
        root->getMovableObjectFactory(EntityFactory::FACTORY_TYPE_NAME)->destroyInstance(mCarrierEntity);
    mCarrierEntity = nullptr;
    mAnimationState = nullptr;
    mCarriedObject = nullptr;
    mMoveCallback.reset();
    mEntityCreated = false;
}
} // namespace Ogre
