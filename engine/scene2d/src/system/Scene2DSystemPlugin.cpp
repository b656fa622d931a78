#include "engine/scene2d/system/Scene2DSystemPlugin.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"
#include "engine/scene2d/loader/Scene2DLoaderManager.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreRoot.h>

namespace Ogre
{
const String Scene2DSystemPlugin::PLUGIN_NAME = "Scene2DSystem";

Scene2DSystemPlugin::Scene2DSystemPlugin() = default;

Scene2DSystemPlugin::~Scene2DSystemPlugin() = default;

void Scene2DSystemPlugin::initialise()
{
    if (!mSystem)
        mSystem.reset(new Scene2DSystem());
    if (!mObjectResources && !IObjectResourceManager::getSingletonPtr())
        mObjectResources.reset(new ObjectResourceManager());
    if (!mLoader && !IScene2DLoaderManager::getSingletonPtr())
    {
        Root* root = Root::getSingletonPtr();
        auto* queue = root ? dynamic_cast<Ext::DefaultWorkQueueBase*>(root->getWorkQueue()) : nullptr;
        if (queue)
            mLoader.reset(new Scene2DLoaderManager(*queue));
        else
            engineLog(ENGINE_LOG_CRITICAL, "[2D] the work queue is not the engine's: scene objects load in the foreground");
    }
}

void Scene2DSystemPlugin::shutdown()
{
    if (mSystem)
        mSystem->removeAll();
    mLoader.reset();
    mSystem.reset();
    mObjectResources.reset();
}
} // namespace Ogre
