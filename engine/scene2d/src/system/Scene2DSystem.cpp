#include "engine/scene2d/system/Scene2DSystem.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"

#include <OgreException.h>

#include <memory>

namespace Ogre
{
namespace
{
Scene2DSystem* s_singleton = nullptr;
}

Scene2DSystem::Scene2DSystem()
{
    setResourceType(TOgreName("Scene2D"));
    mLoadOrder = 1000.0f;
    setCreateOnLoad(true);
    // Unloading a scene file by name also forgets it: the next scene reads it again.
    setRemoveWhenUnreferenced(true);
    registerWithGroupManager();
    s_singleton = this;
}

Scene2DSystem::~Scene2DSystem()
{
    mScenes.clear();
    if (s_singleton == this)
        s_singleton = nullptr;
}

Scene2DSystem* Scene2DSystem::getSingletonPtr() { return s_singleton; }

Scene2DSystem& Scene2DSystem::getSingleton()
{
    if (!s_singleton)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "Scene2DSystem不存在",
                      "Scene2DSystem::getSingleton");
    return *s_singleton;
}

Ext::Resource* Scene2DSystem::createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                                         ManualResourceLoader* loader, const NameValuePairList*)
{
    return new Scene2DResource(this, name, handle, isManual, loader);
}

Scene2D* Scene2DSystem::loadScene(const TOgreName& resourceName, const TOgreName& sceneName)
{
    ResourcePtr resource = load(resourceName);
    if (mScenes.count(sceneName))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "已存在这个名字的场景" + sceneName.toString(),
                      "Scene2DSystem::loadScene");
    std::unique_ptr<Scene2D> scene(new Scene2D(sceneName));
    mScenes[sceneName] = scene.get();
    try
    {
        scene->load(resource);
    }
    catch (...)
    {
        // The name is free again and nothing of the scene stays.
        mScenes.erase(sceneName);
        engineLog(ENGINE_LOG_ERROR, "[2D] scene \"" + sceneName.toString() + "\" of \"" + resourceName.toString() +
                                        "\" could not be loaded");
        throw;
    }
    return scene.release();
}

Scene2D* Scene2DSystem::createScene(const TOgreName& sceneName, const Scene2DHeader& header)
{
    if (mScenes.count(sceneName))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "已存在这个名字的场景" + sceneName.toString(),
                      "Scene2DSystem::createScene");
    std::unique_ptr<Scene2D> scene(new Scene2D(sceneName));
    ResourcePtr resource = create(sceneName);
    if (auto* file = dynamic_cast<Scene2DResource*>(resource.get()))
        file->setHeader(header);
    mScenes[sceneName] = scene.get();
    try
    {
        scene->load(resource);
    }
    catch (...)
    {
        mScenes.erase(sceneName);
        throw;
    }
    return scene.release();
}

Scene2D* Scene2DSystem::createPrivateScene(const TOgreName& sceneName, const TOgreName& resourceName)
{
    ResourcePtr resource = load(resourceName);
    std::unique_ptr<Scene2D> scene(new Scene2D(sceneName));
    scene->load(resource);
    return scene.release();
}

Scene2D* Scene2DSystem::getScene(const TOgreName& sceneName) const
{
    auto it = mScenes.find(sceneName);
    return it != mScenes.end() ? it->second : nullptr;
}

void Scene2DSystem::destroyScene(IScene2D* scene)
{
    if (scene)
        destroyScene(scene->getName());
}

void Scene2DSystem::destroyScene(const TOgreName& sceneName)
{
    auto it = mScenes.find(sceneName);
    if (it == mScenes.end())
        return;
    Scene2D* scene = it->second;
    mScenes.erase(it);
    delete scene;
}

Coordinate2D* Scene2DSystem::createCoordinate(const Vector2& tileSize, const Vector2& origin, const Vector2& cellSize)
{
    return new Coordinate2D(tileSize, origin, cellSize);
}
} // namespace Ogre
