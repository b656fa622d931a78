#include "engine/scene2d/layer/LayerStreamListener.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreMovableObject.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
MovableObject* LayerStreamListener::movableOf(const ObjectBag& entry)
{
    if (!entry.include)
        return nullptr;
    auto* adapter = Ext::MovableObjectAdapter::castFrom(entry.object);
    return adapter ? &adapter->get() : nullptr;
}

void LayerStreamListener::readRecord(Ext::StreamSerialiser& serialiser, NodeRecord& record)
{
    serialiser.read(&record.name);
    serialiser.read(&record.position);
    serialiser.read(&record.orientation);
    serialiser.read(&record.scale);
}

void LayerStreamListener::adopt(IScene2D& scene, MovableObject& object)
{
    SceneManager* manager = scene.getSceneManager();
    if (manager)
        object._notifyManager(manager);
    if (Root* root = Root::getSingletonPtr())
    {
        if (root->hasMovableObjectFactory(object.getMovableType()))
            object._notifyCreator(root->getMovableObjectFactory(object.getMovableType()));
    }
}

bool LayerStreamListener::attach(IScene2D& scene, MovableObject& object, const NodeRecord& record)
{
    SceneManager* manager = scene.getSceneManager();
    if (!manager)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] no scene manager for the scene node \"" + record.name + "\"");
        return false;
    }
    const std::string nodeName = scene.getName().toString() + "_" + record.name;
    if (manager->hasSceneNode(nodeName))
        return false;
    SceneNode* node = manager->getRootSceneNode()->createChildSceneNode(nodeName);
    node->setPosition(record.position);
    node->setOrientation(record.orientation);
    node->setScale(record.scale);
    node->attachObject(&object);
    scene.addStandAnimation(&object);
    return true;
}

void LayerStreamListener::objectSaved(ObjectBag& entry, Ext::StreamSerialiser& serialiser)
{
    MovableObject* object = movableOf(entry);
    if (!object || !object->getParentSceneNode())
        return;
    SceneNode* node = object->getParentSceneNode();
    const std::string name = object->getName();
    serialiser.write(&name);
    const Vector3 position = node->_getDerivedPosition();
    const Quaternion orientation = node->_getDerivedOrientation();
    const Vector3 scale = node->_getDerivedScale();
    serialiser.write(&position);
    serialiser.write(&orientation);
    serialiser.write(&scale);
}

void LayerStreamListener::objectLoaded(ObjectBag& entry, Ext::StreamSerialiser& serialiser)
{
    MovableObject* object = movableOf(entry);
    if (!object)
        return;
    NodeRecord record;
    readRecord(serialiser, record);
    if (!mScene)
        return;
    adopt(*mScene, *object);
    // An existing node keeps its object; this one stays unattached.
    attach(*mScene, *object, record);
}
} // namespace Ogre
