#include "engine/animation/fade/MovableObjectFadeManager.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/root/Root.h"

#include <OgreEntity.h>
#include <OgreMovableObject.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
MovableObjectFadeManager* MovableObjectFadeManager::msSingleton = nullptr;

namespace
{
constexpr float kZeroDuration = 1.1920929e-7f;

// An entity's listener slot belongs to its helper, which shows the fade: it is the
// entity's own companion, not an outside listener to be told or dropped.
EntityHelper* helperOf(MovableObject* object)
{
    const Entity* entity = dynamic_cast<Entity*>(object);
    return entity ? EntityHelper::findEntityHelper(entity) : nullptr;
}

void releaseListener(MovableObject* object, bool notify)
{
    MovableObject::Listener* listener = object->getListener();
    if (!listener || helperOf(object))
        return;
    if (notify)
        listener->objectDestroyed(object);
    object->setListener(nullptr);
}
} // namespace

MovableObjectFadeManager::MovableObjectFadeManager()
{
    msSingleton = this;
    if (Ext::Root* engineRoot = Ext::Root::getEngineSingletonPtr())
        mListening = engineRoot->addFrameListener(this, "MovableObjectFadeManager");
    else if (Root* root = Root::getSingletonPtr())
    {
        root->addFrameListener(this);
        mListening = true;
    }
    if (!mListening)
        engineLog(ENGINE_LOG_ERROR, "MovableObjectFadeManager: not a frame listener of the root");
}

MovableObjectFadeManager::~MovableObjectFadeManager()
{
    FadeMap fades;
    fades.swap(mFades);
    for (auto& entry : fades)
    {
        if (entry.second.destroyAtEnd)
            destroySelf(entry.second.object);
        destroyNode(entry.second.node);
    }
    if (mListening)
    {
        if (Ext::Root* engineRoot = Ext::Root::getEngineSingletonPtr())
            engineRoot->removeFrameListener(this);
        else if (Root* root = Root::getSingletonPtr())
            root->removeFrameListener(this);
    }
    if (msSingleton == this)
        msSingleton = nullptr;
}

void MovableObjectFadeManager::fade(MovableObject* object, float startAlpha, float endAlpha, float duration,
                                    bool destroy, std::uintptr_t)
{
    if (!object)
        return;
    if (destroy)
        releaseListener(object, true);
    Node* parent = object->getParentNode();
    SceneManager* sceneManager = nullptr;
    if (destroy)
    {
        SceneNode* parentSceneNode = object->getParentSceneNode();
        sceneManager = parentSceneNode ? parentSceneNode->getCreator() : nullptr;
        if (!sceneManager)
            sceneManager = object->_getManager();
        if (!parent || !sceneManager)
        {
            releaseListener(object, false);
            destroySelf(object);
            return;
        }
    }
    if (std::fabs(duration) <= kZeroDuration)
    {
        if (destroy)
        {
            releaseListener(object, false);
            destroySelf(object);
        }
        return;
    }
    const auto running = mFades.find(object);
    if (running != mFades.end() && running->second.destroyAtEnd)
    {
        engineLog(ENGINE_LOG_ERROR, "已经有正在淡出销毁的MO对象" + object->getName());
        return;
    }
    SceneNode* node = nullptr;
    if (destroy)
    {
        // Its own node keeps the object where it was while its old parent may go.
        node = sceneManager->getRootSceneNode()->createChildSceneNode();
        node->setPosition(parent->_getDerivedPosition());
        node->setScale(parent->_getDerivedScale());
        node->setOrientation(parent->_getDerivedOrientation());
        object->detachFromParent();
        releaseListener(object, false);
        node->attachObject(object);
    }
    if (running != mFades.end())
        destroyNode(running->second.node);
    FadeMovableObject& record = mFades[object];
    record.object = object;
    record.startAlpha = startAlpha;
    record.endAlpha = endAlpha;
    record.duration = duration;
    record.elapsed = 0.0f;
    record.destroyAtEnd = destroy;
    record.node = node;
}

bool MovableObjectFadeManager::frameStarted(const FrameEvent& event)
{
    advance(event.timeSinceLastFrame);
    return true;
}

void MovableObjectFadeManager::advance(float seconds)
{
    for (auto it = mFades.begin(); it != mFades.end();)
    {
        FadeMovableObject& record = it->second;
        record.elapsed += seconds;
        const float alpha =
            record.startAlpha + (record.endAlpha - record.startAlpha) * record.elapsed / record.duration;
        setFadeAlpha(record.object, std::min(1.0f, std::max(0.0f, alpha)));
        if (record.duration <= record.elapsed)
        {
            const FadeMovableObject ended = record;
            it = mFades.erase(it);
            if (ended.destroyAtEnd)
                destroySelf(ended.object);
            destroyNode(ended.node);
        }
        else
        {
            ++it;
        }
    }
}

void MovableObjectFadeManager::setFadeAlpha(MovableObject* object, float alpha)
{
    if (EntityHelper* helper = helperOf(object))
        helper->setTransparency(alpha);
}

void MovableObjectFadeManager::destroySelf(MovableObject* object)
{
    if (!object)
        return;
    if (SceneManager* manager = object->_getManager())
        manager->destroyMovableObject(object);
    else if (MovableObjectFactory* creator = object->_getCreator())
        creator->destroyInstance(object);
    else
        delete object;
}

void MovableObjectFadeManager::destroyNode(SceneNode* node)
{
    if (node && node->getCreator())
        node->getCreator()->destroySceneNode(node);
}
} // namespace Ogre
