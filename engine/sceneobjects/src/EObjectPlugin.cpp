#include "engine/sceneobjects/EObjectPlugin.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/root/Root.h"

#include <OgreRoot.h>
#include "engine/render/workqueue/DefaultWorkQueueBase.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EBodyObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEffectObject.h"
#include "engine/sceneobjects/ESelectorObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EObjectSystem.h"
#include "engine/sceneobjects/EThreadingObjectManager.h"

namespace Ogre
{
const String EObjectPlugin::PLUGIN_NAME = "EObjectSystem";

EObjectPlugin::EObjectPlugin() = default;

EObjectPlugin::~EObjectPlugin()
{
    shutdown();
}

void EObjectPlugin::initialise()
{
    if (!mThreads)
    {
        Root* root = Root::getSingletonPtr();
        auto* queue = root ? dynamic_cast<Ext::DefaultWorkQueueBase*>(root->getWorkQueue()) : nullptr;
        if (queue)
            mThreads.reset(new EThreadingObjectManager(*queue, Ext::Root::getEngineSingletonPtr()));
        else
            engineLog(ENGINE_LOG_ERROR, "EObjectSystem: the work queue is not the engine's: models load in the foreground");
    }
    if (!mSystem)
    {
        mSystem.reset(new EObjectSystem());
        mSystem->addSwitchableType("EEntityObject");
    }
    // The classes that exist so far, in the system's order.
    if (mFactories.empty())
    {
        ObjectFactory* entity = new EEntityObjectFactory();
        OgreObject::registerOgreFactory(EEntityObject::getStaticClassInfo(), entity);
        mFactories[EEntityObject::getStaticClassInfo()] = entity;
        ObjectFactory* layer = new EBodyLayerFactory();
        OgreObject::registerOgreFactory(EBodyLayer::getStaticClassInfo(), layer);
        mFactories[EBodyLayer::getStaticClassInfo()] = layer;
        ObjectFactory* body = new EBodyObjectFactory();
        OgreObject::registerOgreFactory(EBodyObject::getStaticClassInfo(), body);
        mFactories[EBodyObject::getStaticClassInfo()] = body;
        ObjectFactory* container = new EContainerObjectFactory();
        OgreObject::registerOgreFactory(EContainerObject::getStaticClassInfo(), container);
        mFactories[EContainerObject::getStaticClassInfo()] = container;
        ObjectFactory* selector = new ESelectorObjectFactory();
        OgreObject::registerOgreFactory(ESelectorObject::getStaticClassInfo(), selector);
        mFactories[ESelectorObject::getStaticClassInfo()] = selector;
        ObjectFactory* effect = new EEffectObjectFactory();
        OgreObject::registerOgreFactory(EEffectObject::getStaticClassInfo(), effect);
        mFactories[EEffectObject::getStaticClassInfo()] = effect;
        ObjectFactory* effectLayer = new EEffectLayerFactory();
        OgreObject::registerOgreFactory(EEffectLayer::getStaticClassInfo(), effectLayer);
        mFactories[EEffectLayer::getStaticClassInfo()] = effectLayer;
    }
    EObject::definePropertySet();
    EBodyObject::definePropertySet();
    ESelectorObject::definePropertySet();
    EEffectObject::definePropertySet();
}

void EObjectPlugin::shutdown()
{
    mThreads.reset();
    mSystem.reset();
    EBodyComposerObject::clearCache();
    EEffectObject::undefinePropertySet();
    ESelectorObject::undefinePropertySet();
    EBodyObject::undefinePropertySet();
    EObject::undefinePropertySet();
    for (auto& entry : mFactories)
    {
        OgreObject::unregisterOgreFactory(entry.first);
        delete entry.second;
    }
    mFactories.clear();
}
} // namespace Ogre
