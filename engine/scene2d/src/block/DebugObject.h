#pragma once
#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
// Takes a debug drawing out of its scene: the node that carries it, then the object.
inline void destroyDebugObject(ManualObject* object)
{
    SceneManager* manager = object->_getManager();
    if (SceneNode* node = object->getParentSceneNode())
        manager->destroySceneNode(node);
    manager->destroyManualObject(object);
}
} // namespace Ogre
