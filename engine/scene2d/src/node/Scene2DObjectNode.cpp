#include "engine/scene2d/node/Scene2DObjectNode.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/thread/MainThread.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/render/resource/Resource.h"
#include "engine/render/resource/ResourceManager.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/LayerStreamListener.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "node/PixelBounds.h"

#include <OgreException.h>
#include <OgreMovableObject.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Ogre
{
Scene2DObjectNode::Scene2DObjectNode(IScene2D* scene) : mScene(scene) {}

Scene2DObjectNode::Scene2DObjectNode(IScene2D* scene, IObjectInstance* instance) : mScene(scene)
{
    mObject = instance;
    if (instance)
    {
        instance->setScene(scene);
        mBounds = PixelBounds::ofRect(instance->getPixelRect());
    }
    mState.store(STATE_CREATED);
}

Scene2DObjectNode::Scene2DObjectNode(IScene2D* scene, MovableObject* movable) : mScene(scene)
{
    mState.store(STATE_CREATED);
    if (!movable)
        return;
    mObject = Ext::MovableObjectAdapter::of(movable);
    Coordinate2D* coordinate = scene ? scene->getCoordinate() : nullptr;
    if (!coordinate)
        return;
    Vector2 low, high;
    if (PixelBounds::ofMovable(*movable, *coordinate, low, high))
        mBounds = AxisAlignedBox2D(low, high);
}

Scene2DObjectNode::~Scene2DObjectNode() = default;

bool Scene2DObjectNode::isDue() const
{
    return isActive() && mLayer && mLayer->intersectsLoadRect(mBounds);
}

Scene2DObjectNode::PendingList Scene2DObjectNode::getPendingResources() const
{
    std::lock_guard<std::mutex> guard(mPendingLock);
    return mPendingResources;
}

std::size_t Scene2DObjectNode::getLoadedResourceCount() const
{
    std::lock_guard<std::mutex> guard(mLoadedLock);
    return mLoadedResources.size();
}

bool Scene2DObjectNode::preload(bool force)
{
    if (!force && !isDue())
        return false;
    std::int32_t expected = STATE_EMPTY;
    if (mState.load() == STATE_PRELOADED)
        return true;
    if (!mState.compare_exchange_strong(expected, STATE_PRELOADED))
        return false;

    ResourceLoaderObject::ResourceTypeNameList names;
    if (mPreloadData)
    {
        mPreloadData->seek(0);
        Stream stream(mPreloadData, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        stream.setUserObject(ResourceLoaderObject::TYPE_NAME_LIST, &names);
        try
        {
            stream.loadSharedObjects();
        }
        catch (...)
        {
            stream.destroyLoadedObjects();
            throw;
        }
        // Only the list is wanted: shared objects of the preload data are not kept.
        stream.destroyLoadedObjects();
    }
    std::lock_guard<std::mutex> guard(mPendingLock);
    for (auto& entry : names)
        mPendingResources.emplace_back(entry.first, entry.second);
    return true;
}

bool Scene2DObjectNode::loadResources(bool force)
{
    if (!force && !isDue())
        return false;
    if (mState.load() == STATE_RESOURCES_LOADED)
        return true;
    std::int32_t expected = STATE_PRELOADED;
    if (!mState.compare_exchange_strong(expected, STATE_RESOURCES_LOADED))
        return false;

    PendingList pending;
    {
        std::lock_guard<std::mutex> guard(mPendingLock);
        pending.swap(mPendingResources);
    }
    // This step may run on a loader thread: only the engine's own managers (which lock) are
    // asked for their records here. Loading, which makes GL objects through OGRE's managers,
    // waits for createObject on the main thread.
    PreparedList prepared;
    for (const ResourceName& entry : pending)
    {
        ResourcePtr resource;
        if (auto* engineManager = engineManagerOf(entry.first))
            resource = engineManager->retrieve(entry.second);
        prepared.emplace_back(entry, resource);
    }
    std::lock_guard<std::mutex> guard(mLoadedLock);
    mPreparedResources.splice(mPreparedResources.end(), prepared);
    return true;
}

Ext::ResourceManager* Scene2DObjectNode::engineManagerOf(const TOgreName& type)
{
    ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr();
    if (!groups)
        return nullptr;
    try
    {
        return dynamic_cast<Ext::ResourceManager*>(groups->_getResourceManager(type.toString()));
    }
    catch (const Exception&)
    {
        // An unknown type is reported where the resource is loaded.
        return nullptr;
    }
}

std::size_t Scene2DObjectNode::getPreparedResourceCount() const
{
    std::lock_guard<std::mutex> guard(mLoadedLock);
    return mPreparedResources.size();
}

void Scene2DObjectNode::loadPreparedResources()
{
    Ext::MainThread::require("loading the resources of a 2D scene object");
    PreparedList prepared;
    {
        std::lock_guard<std::mutex> guard(mLoadedLock);
        prepared.swap(mPreparedResources);
    }
    LoadedList loaded;
    for (const auto& entry : prepared)
    {
        const ResourceName& name = entry.first;
        // One resource that cannot load leaves the others and the object to come.
        try
        {
            if (auto* engineManager = engineManagerOf(name.first))
                loaded.push_back(engineManager->load(name.second));
            else
            {
                Ogre::ResourceManager* manager =
                    ResourceGroupManager::getSingleton()._getResourceManager(name.first.toString());
                ResourcePtr resource = manager->createOrRetrieve(name.second.toString(), RGN_AUTODETECT).first;
                resource->load();
                loaded.push_back(resource);
            }
        }
        catch (const Exception& error)
        {
            engineLog(ENGINE_LOG_ERROR, "[2D] resource \"" + name.second.toString() + "\" of type " +
                                            name.first.toString() + " not loaded: " + error.getDescription());
        }
    }
    std::lock_guard<std::mutex> guard(mLoadedLock);
    mLoadedResources.splice(mLoadedResources.end(), loaded);
}

bool Scene2DObjectNode::createObject()
{
    if (!isActive())
        return false;
    if (mState.load() == STATE_CREATED)
        return true;
    std::int32_t expected = STATE_RESOURCES_LOADED;
    if (!mState.compare_exchange_strong(expected, STATE_CREATED))
        return false;
    loadPreparedResources();
    if (!mPostloadData)
        return true;

    mPostloadData->seek(0);
    Stream stream(mPostloadData, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    stream.setUserObject(TOgreName("SceneManager"), mScene ? mScene->getSceneManager() : nullptr);
    LayerStreamListener listener(mScene);
    stream.setListener(&listener);
    try
    {
        stream.loadObjects();
    }
    catch (...)
    {
        stream.destroyLoadedObjects();
        throw;
    }
    OgreObject* first = nullptr;
    for (const ObjectBag& entry : stream.getBag())
    {
        if (entry.shared || !entry.object)
            continue;
        if (!first)
            first = entry.object;
        else if (!stream.isHandleOwned(entry.object))
            destroyObject(mScene, entry.object);
    }
    mObject = first;
    if (auto* instance = IObjectInstance::castFrom(mObject))
    {
        instance->setScene(mScene);
        // An object whose resource is missing or of the wrong kind stays on the map
        // undrawn; the rest of the scene still loads.
        try
        {
            instance->initialise();
        }
        catch (const Exception& error)
        {
            engineLog(ENGINE_LOG_ERROR, "[2D] object \"" + instance->getName().toString() +
                                            "\" not drawn: " + error.getDescription());
        }
    }
    return true;
}

void Scene2DObjectNode::destroyObject(IScene2D* scene, OgreObject* object)
{
    if (!object)
        return;
    if (auto* instance = IObjectInstance::castFrom(object))
    {
        instance->uninitialise();
        if (!OgreObject::destroyObject(instance))
            engineLog(ENGINE_LOG_ERROR, "[2D] no factory for the object instance \"" + instance->getName().toString() +
                                            "\" of class " + instance->getClassInfo()->getName().toString());
        return;
    }
    if (auto* adapter = Ext::MovableObjectAdapter::castFrom(object))
    {
        MovableObject* movable = &adapter->get();
        if (scene)
            scene->removeStandAnimation(movable);
        SceneManager* manager = movable->_getManager();
        if (SceneNode* node = movable->getParentSceneNode())
        {
            node->detachObject(movable);
            if (manager)
                manager->destroySceneNode(node->getName());
        }
        Ext::AdapterTable::drop(movable);
        if (manager)
            manager->destroyMovableObject(movable);
        return;
    }
    engineLog(ENGINE_LOG_CRITICAL, "[2D] a layer object of class " + object->getClassInfo()->getName().toString() +
                                      " is neither an instance nor a movable object");
    OgreObject::destroyObject(object);
}

bool Scene2DObjectNode::unloadObject(bool force)
{
    if (!force && isActive())
        return false;
    if (!mObject)
        return false;
    if (!force && mLayer && mLayer->intersectsKeepRect(mBounds))
        return false;
    mState.store(STATE_EMPTY);
    OgreObject* object = mObject;
    mObject = nullptr;
    destroyObject(mScene, object);
    return true;
}

void Scene2DObjectNode::releaseResources()
{
    Ext::MainThread::require("releasing the resources of a 2D scene object");
    {
        std::lock_guard<std::mutex> guard(mPendingLock);
        mPendingResources.clear();
    }
    LoadedList loaded;
    {
        std::lock_guard<std::mutex> guard(mLoadedLock);
        loaded.swap(mLoadedResources);
        mPreparedResources.clear();
    }
    for (ResourcePtr& resource : loaded)
    {
        Ogre::ResourceManager* manager = resource->getCreator();
        const std::string name = resource->getName();
        resource.reset();
        if (auto* engineManager = dynamic_cast<Ext::ResourceManager*>(manager))
            engineManager->releaseIfUnreferenced(TOgreName(name));
    }
}

bool Scene2DObjectNode::releaseResourcesIfInactive()
{
    if (isActive())
        return false;
    releaseResources();
    return true;
}

void Scene2DObjectNode::collectResourceNames(std::set<TOgreName>& out)
{
    if (mResourceNames.empty())
    {
        std::lock_guard<std::mutex> guard(mPendingLock);
        for (const ResourceName& entry : mPendingResources)
        {
            Ext::ResourceManager* manager = nullptr;
            try
            {
                manager = dynamic_cast<Ext::ResourceManager*>(
                    ResourceGroupManager::getSingleton()._getResourceManager(entry.first.toString()));
            }
            catch (const Exception&)
            {
                // An unknown type has nothing to name.
            }
            if (!manager)
                continue;
            ResourcePtr resource = manager->getByName(entry.second);
            auto* engineResource = dynamic_cast<Ext::Resource*>(resource.get());
            if (engineResource)
                engineResource->collectReferencedFiles(mResourceNames);
        }
    }
    if (&out != &mResourceNames)
        out.insert(mResourceNames.begin(), mResourceNames.end());
}
} // namespace Ogre
