#include "engine/render/root/Root.h"

#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/render/batch/OptimiseMaterialBucket.h"
#include "engine/render/netfs/NetFileSystemWorkQueue.h"
#include "engine/render/root/MovableObjectFactory.h"
#include "engine/render/root/Plugin.h"
#include "engine/render/root/RootTable.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"
#include "engine/render/texture/MagicSniffingCodec.h"
#include "engine/render/workqueue/DefaultWorkQueue.h"

#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>

namespace Ogre
{
namespace Ext
{
namespace
{
Root* s_engineRoot = nullptr;

// OGRE's movable-object factories that the engine reflects, with the name of the
// engine's factory class; the first ones are also object factories under OGRE's type
// name. OGRE registers all of them itself.
struct MovableFactoryRow
{
    const char* ogreType;
    const char* factoryName;
    bool objectFactory;
};

const MovableFactoryRow s_movableFactories[] = {
    {"Entity", "EntityFactory", true},
    {"Light", "LightFactory", true},
    {"BillboardSet", "BillboardSetFactory", true},
    {"ManualObject", "ManualObjectFactory", false},
    {"BillboardChain", "BillboardChainFactory", false},
    {"RibbonTrail", "RibbonTrailFactory", false},
};
} // namespace

const char* const Root::WORK_QUEUE_NAME = "Root";

// The network file system's update, once a frame on the main thread.
class Root::FrameUpdater : public FrameListener
{
public:
    bool frameStarted(const FrameEvent&) override
    {
        if (NetFileSystem* files = NetFileSystem::getSingletonPtr())
            files->update();
        // Decoded images of atlas merging that nothing used for ten seconds.
        OptimiseMaterialBucket::purgeImageCache();
        return true;
    }
};

RootBaseServices::RootBaseServices(const std::string& logFileName)
{
    if (!BaseRoot::getSingletonPtr())
    {
        mOwnedBaseRoot.reset(new BaseRoot);
        mOwnedBaseRoot->initialise(logFileName);
    }
}

RootBaseServices::~RootBaseServices()
{
    if (mOwnedBaseRoot)
        mOwnedBaseRoot->shutdown();
}

Root::Root(const String& pluginFileName, const String& configFileName, const String& logFileName)
    : RootBaseServices(logFileName), Ogre::Root(String(), configFileName, logFileName)
{
    s_engineRoot = this;
    // OGRE's resource groups see the engine's index once they exist.
    if (BaseRoot* base = BaseRoot::getSingletonPtr())
        base->attachToOgre(RGN_DEFAULT);
    createWorkQueue();
    loadCodecPlugins();
    wrapMovableObjectFactories();
    std::size_t count = 0;
    const RootTableRow* rows = rootTable(count);
    startRows(rows, count);
    mFrameUpdater.reset(new FrameUpdater);
    Ogre::Root::addFrameListener(mFrameUpdater.get());
    // OGRE reads a plug-in list only through its own constructor; the engine starts its
    // rows first, as the list's plug-ins may use them.
    if (!pluginFileName.empty())
        loadPlugins(pluginFileName);
}

Root::~Root()
{
    // Plug-ins and windows go while the engine's rows still stand.
    RenderTargetListenerMultiplexer::releaseAll();
    shutdown();
    Ogre::Root::removeFrameListener(mFrameUpdater.get());
    stopTable();
    MagicSniffingCodec::uninstallAll();
    for (const auto& factory : mMovableObjectFactories)
        if (OgreObject::hasFactory(TOgreName(factory->getOgreType())))
            OgreObject::unregisterOgreFactory(TOgreName(factory->getOgreType()));
    mMovableObjectFactories.clear();
    if (s_engineRoot == this)
        s_engineRoot = nullptr;
}

Root* Root::getEngineSingletonPtr()
{
    return s_engineRoot;
}

void Root::createWorkQueue()
{
    NetFileSystem* files = NetFileSystem::getSingletonPtr();
    Ext::DefaultWorkQueue* queue = nullptr;
    if (files && files->getAsyncFileSystem())
        queue = new NetFileSystemWorkQueue(WORK_QUEUE_NAME);
    else
        queue = new Ext::DefaultWorkQueue(WORK_QUEUE_NAME);
    queue->setResponseProcessingTimeLimit(RESPONSE_TIME_LIMIT_MS);
    queue->setWorkerThreadCount(1);
    setWorkQueue(queue);
}

void Root::loadCodecPlugins()
{
    // OGRE starts its DDS codec itself; the other image formats come from FreeImage.
    try
    {
        loadPlugin(String(KORV_OGRE_PLUGIN_DIR) + "/Codec_FreeImage.so");
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "Root: cannot load the FreeImage codec: " + e.getDescription());
    }
    // Stand-in DDS data read for an image of another type decodes as DDS.
    MagicSniffingCodec::installAll();
}

void Root::wrapMovableObjectFactories()
{
    for (const MovableFactoryRow& row : s_movableFactories)
    {
        if (!hasMovableObjectFactory(row.ogreType))
        {
            engineLog(ENGINE_LOG_ERROR, String("Root: OGRE has no movable-object factory ") + row.ogreType);
            continue;
        }
        mMovableObjectFactories.emplace_back(new MovableObjectFactory(row.ogreType, row.factoryName, row.objectFactory));
        if (row.objectFactory)
            OgreObject::registerOgreFactory(TOgreName(row.ogreType), mMovableObjectFactories.back().get());
    }
}

MovableObjectFactory* Root::getMovableObjectObjectFactory(const String& ogreType) const
{
    for (const auto& factory : mMovableObjectFactories)
        if (factory->getOgreType() == ogreType)
            return factory.get();
    return nullptr;
}

void Root::addRows(const RootTableRow* rows, std::size_t count)
{
    startRows(rows, count);
}

void Root::startRows(const RootTableRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const RootTableRow& row = rows[i];
        if (row.kind == RootTableRow::OBJECT_FACTORY)
        {
            ObjectFactory* factory = row.createFactory ? row.createFactory(*this) : nullptr;
            if (!factory)
            {
                engineLog(ENGINE_LOG_ERROR, String("Root: no factory for ") + row.name);
                continue;
            }
            mObjectFactories.push_back(factory);
            OgreObject::registerOgreFactory(TOgreName(row.name), factory);
        }
        else if (row.start)
        {
            row.start(*this);
        }
        mStartedRows.push_back(&row);
    }
}

void Root::stopTable()
{
    for (auto it = mStartedRows.rbegin(); it != mStartedRows.rend(); ++it)
    {
        const RootTableRow& row = **it;
        if (row.kind == RootTableRow::OBJECT_FACTORY)
            OgreObject::unregisterOgreFactory(TOgreName(row.name));
        else if (row.stop)
            row.stop(*this);
    }
    mStartedRows.clear();
    // Unregistered first: nothing may reach a deleted factory through the registry.
    for (auto it = mObjectFactories.rbegin(); it != mObjectFactories.rend(); ++it)
        delete *it;
    mObjectFactories.clear();
}

bool Root::sendPluginMessage(const String& name, const String& value, String* result)
{
    for (Ogre::Plugin* plugin : getInstalledPlugins())
    {
        // OGRE's own plug-ins have no message operation and accept nothing.
        auto* engine = dynamic_cast<Ext::Plugin*>(plugin);
        if (engine && engine->handleMessage(name, value, result))
            return true;
    }
    if (result)
        result->append("没有任何插件接受消息：").append(name).append(value);
    return false;
}

bool Root::addFrameListener(FrameListener* listener, const String& name)
{
    auto found = mNamedFrameListeners.find(name);
    if (found != mNamedFrameListeners.end() && found->second != listener)
    {
        engineLog(ENGINE_LOG_ERROR, "Root::addFrameListener: the name [" + name + "] is taken");
        return false;
    }
    mNamedFrameListeners[name] = listener;
    Ogre::Root::addFrameListener(listener);
    return true;
}

void Root::removeFrameListener(FrameListener* listener)
{
    for (auto it = mNamedFrameListeners.begin(); it != mNamedFrameListeners.end();)
    {
        if (it->second == listener)
            it = mNamedFrameListeners.erase(it);
        else
            ++it;
    }
    Ogre::Root::removeFrameListener(listener);
}

FrameListener* Root::getFrameListener(const String& name) const
{
    auto found = mNamedFrameListeners.find(name);
    return found == mNamedFrameListeners.end() ? nullptr : found->second;
}
} // namespace Ext
} // namespace Ogre
