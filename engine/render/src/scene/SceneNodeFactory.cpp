#include "engine/render/scene/SceneNodeFactory.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderObjectMakers.h"
#include "engine/render/scene/SceneNodeAdapter.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
namespace Ext
{
OgreObject* SceneNodeFactory::createNamed(const TOgreName& name, StreamSerialiser*)
{
    const char* className = mPlainNodes ? "Node" : "SceneNode";
    Ogre::SceneManager* scene = RenderObjectMakers::sceneManagerFor(className, name);
    if (!scene)
        return nullptr;
    if (!name.isNone() && scene->hasSceneNode(name.toString()))
    {
        engineLog(ENGINE_LOG_ERROR, std::string(className) + ": cannot create [" + name.c_str() + "]: the name is taken");
        return nullptr;
    }
    Ogre::SceneNode* node = name.isNone() ? scene->createSceneNode() : scene->createSceneNode(name.toString());
    auto* adapter = SceneNodeAdapter::castFrom(NodeAdapter::of(node));
    if (adapter)
        adapter->setPlainEntry(mPlainNodes);
    return adapter;
}

void SceneNodeFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = SceneNodeAdapter::castFrom(object);
    if (!adapter)
    {
        ObjectFactory::destroyInstance(object);
        return;
    }
    Ogre::SceneNode* node = &adapter->getSceneNode();
    AdapterTable::drop(node);
    node->getCreator()->destroySceneNode(node);
}
} // namespace Ext
} // namespace Ogre
