#include "engine/render/scene/SceneManager.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/hittest/ColourIDHitTest.h"
#include "engine/render/hittest/ColourIdStamp.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/scene/SceneNode.h"

#include <OgreCamera.h>
#include <OgreRenderQueue.h>
#include <OgreStaticGeometry.h>

namespace Ogre
{
namespace Ext
{
namespace
{
SceneManager::StaticGeometryMaker& staticGeometryMaker()
{
    static SceneManager::StaticGeometryMaker maker;
    return maker;
}
} // namespace

const char* const SceneManager::TYPE_NAME = "NewLife";

bool SceneManager::MOUpdateRenderQueueListener::objectAboutToBeQueued(MovableObject*)
{
    return true;
}

void SceneManager::MOUpdateRenderQueueListener::queueCleared()
{
}

SceneManager::SceneManager(const String& instanceName, const String& typeName)
    : Ogre::SceneManager(instanceName), mTypeName(typeName)
{
}

SceneManager::~SceneManager()
{
    for (auto& entry : mStaticGeometries)
        delete entry.second;
    mStaticGeometries.clear();
    // The base destroys the nodes (which drop their adapters) and the cameras.
    for (auto& entry : getCameras())
        AdapterTable::drop(static_cast<MovableObject*>(entry.second));
    AdapterTable::drop(static_cast<Ogre::SceneManager*>(this));
}

Ogre::SceneNode* SceneManager::createSceneNodeImpl()
{
    return new Ext::SceneNode(this);
}

Ogre::SceneNode* SceneManager::createSceneNodeImpl(const String& name)
{
    return new Ext::SceneNode(this, name);
}

void SceneManager::_findVisibleObjects(Camera* camera, VisibleObjectsBoundsInfo* visibleBounds, bool onlyShadowCasters)
{
    // OGRE empties the render queue right before this search (its queue preparation is
    // not virtual), so the listener hears of the clearing here.
    if (mQueueListener)
        mQueueListener->queueCleared();
    findVisible(getRootSceneNode(), camera, getRenderQueue(), visibleBounds, onlyShadowCasters);
}

void SceneManager::findVisible(Ogre::SceneNode* node, Camera* camera, RenderQueue* queue,
                               VisibleObjectsBoundsInfo* bounds, bool onlyShadowCasters)
{
    // OGRE's SceneNode::_findVisibleObjects is not virtual: the walk is the manager's.
    if (!node || node->getCreator() != this || !camera->isVisible(node->_getWorldAABB()))
        return;
    // While a hit-test image is drawn, what an object queues carries its owner's id.
    ColourIDHitTest* hitTest = ColourIDHitTest::getSingletonPtr();
    if (hitTest && !hitTest->isRendering())
        hitTest = nullptr;
    for (MovableObject* object : node->getAttachedObjects())
    {
        if (mQueueListener && !mQueueListener->objectAboutToBeQueued(object))
        {
            object->_notifyCurrentCamera(camera);
            continue;
        }
        if (hitTest)
            hitTest->setCurrentColourID(hitTest->colourIDOf(*object));
        queue->processVisibleObject(object, camera, onlyShadowCasters, bounds);
    }
    if (hitTest)
        hitTest->setCurrentColourID(ColourIdStamp::NONE);
    for (Node* child : node->getChildren())
        findVisible(static_cast<Ogre::SceneNode*>(child), camera, queue, bounds, onlyShadowCasters);
}

void SceneManager::destroyCamera(Camera* camera)
{
    AdapterTable::drop(static_cast<MovableObject*>(camera));
    Ogre::SceneManager::destroyCamera(camera);
}

void SceneManager::clearScene()
{
    for (auto& entry : mStaticGeometries)
        delete entry.second;
    mStaticGeometries.clear();
    Ogre::SceneManager::clearScene();
}

void SceneManager::setStaticGeometryMaker(const StaticGeometryMaker& maker)
{
    staticGeometryMaker() = maker;
}

StaticGeometry* SceneManager::createEngineStaticGeometry(const String& name)
{
    if (mStaticGeometries.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "StaticGeometry with name '" + name + "' already exists!",
                    "SceneManager::createStaticGeometry");
    StaticGeometryMaker& maker = staticGeometryMaker();
    StaticGeometry* geometry = maker ? maker(this, name) : new StaticGeometry(this, name);
    if (!geometry)
    {
        engineLog(ENGINE_LOG_ERROR, "创建StaticGeometry失败：[" + name + "]");
        return nullptr;
    }
    mStaticGeometries[name] = geometry;
    return geometry;
}

StaticGeometry* SceneManager::getEngineStaticGeometry(const String& name) const
{
    auto found = mStaticGeometries.find(name);
    return found == mStaticGeometries.end() ? nullptr : found->second;
}

void SceneManager::destroyEngineStaticGeometry(const String& name)
{
    auto found = mStaticGeometries.find(name);
    if (found == mStaticGeometries.end())
        return;
    delete found->second;
    mStaticGeometries.erase(found);
}
} // namespace Ext
} // namespace Ogre
