#include "engine/core/baseroot/BaseRoot.h"

#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/core/archive/IndexArchiveFactory.h"
#include "engine/core/archive/ResourceGroupsBridge.h"
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/node/ComputeNodeRegistration.h"
#include "engine/core/node/NodeGraphRegistry.h"
#include "engine/core/package/FilePackageArchiveFactory.h"
#include "engine/core/package/NetArchiveFactory.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/settings/ConfigFile.h"
#include "engine/core/thread/RunnableAdapter.h"
#include "engine/core/thread/Thread.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <OgreArchiveManager.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringVector.h>
#include <OgreTimer.h>

#include <cassert>

namespace Ogre
{
namespace
{
BaseRoot* s_singleton = nullptr;

const char* const CODEC_SETTINGS_FILE = "config/vfs.cfg";

// OGRE's archive manager keeps a pointer to the factory for as long as it lives, which
// may be longer than any base root: the factory lives as long as the program.
Ext::IndexArchiveFactory& indexArchiveFactory()
{
    static Ext::IndexArchiveFactory* factory = new Ext::IndexArchiveFactory;
    return *factory;
}
} // namespace

const char* const BaseRoot::INDEX_ARCHIVE_TYPE = "EngineIndex";

BaseRoot::BaseRoot()
{
    assert(!s_singleton);
    s_singleton = this;
}

BaseRoot::~BaseRoot()
{
    waitForResourceParse();
    shutdown();
    if (s_singleton == this)
        s_singleton = nullptr;
}

BaseRoot* BaseRoot::getSingletonPtr()
{
    return s_singleton;
}

void BaseRoot::initialise(const std::string& logFileName)
{
    if (mInitialised)
        return;
    mMainThreadId = std::this_thread::get_id();
    mCodec.reset(new FalmoreCodec(PackageCodecSettings::fromFile(CODEC_SETTINGS_FILE)));
    mPropertySystem.reset(new PropertySystem);
    mTimer.reset(new Timer);
    if (!Ogre::LogManager::getSingletonPtr())
    {
        auto* manager = new Ext::LogManager;
        mLogManager.reset(manager);
        manager->createLog(logFileName);
    }
    mDynamicObjectManager.reset(new DynamicObjectManager);
    mArchiveManager.reset(new Ext::ArchiveManager);
    mFileSystemFactory.reset(new Ext::FileSystemArchiveFactory);
    mArchiveManager->addArchiveFactory(mFileSystemFactory.get());
    mFilePackageFactory.reset(new FilePackageArchiveFactory);
    mArchiveManager->addArchiveFactory(mFilePackageFactory.get());
    mNetArchiveFactory.reset(new NetArchiveFactory);
    mArchiveManager->addArchiveFactory(mNetArchiveFactory.get());
    mResourceGroupManager.reset(new BaseResourceGroupManager);
    // Tables and settings files of the base library read packages from now on.
    mResourceGroupsBridge.reset(new ResourceGroupsBridge(*mResourceGroupManager));
    Tessel::ResourceInputStream::setResourceGroups(mResourceGroupsBridge.get());
    mNodeGraphRegistry.reset(new NodeGraphRegistry);
    mNetFileSystem.reset(new NetFileSystem);
    registerComputeNodes();
    if (Ogre::ArchiveManager::getSingletonPtr() && Ogre::ResourceGroupManager::getSingletonPtr())
        attachToOgre(Ogre::RGN_DEFAULT);
    mInitialised = true;
}

void BaseRoot::shutdown()
{
    if (!mInitialised)
        return;
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    if (groups && !mOgreGroup.empty() && groups->resourceLocationExists(INDEX_ARCHIVE_TYPE, mOgreGroup))
        groups->removeResourceLocation(INDEX_ARCHIVE_TYPE, mOgreGroup);
    mOgreGroup.clear();
    // Graphs go before the services their nodes may still reach.
    mNodeGraphRegistry.reset();
    mNetFileSystem.reset();
    unregisterComputeNodes();
    mRunnable.reset();
    if (Tessel::ResourceInputStream::resourceGroups() == mResourceGroupsBridge.get())
        Tessel::ResourceInputStream::setResourceGroups(nullptr);
    mResourceGroupsBridge.reset();
    mResourceGroupManager.reset();
    mArchiveManager.reset();
    mFilePackageFactory.reset();
    mNetArchiveFactory.reset();
    mFileSystemFactory.reset();
    mTimer.reset();
    mDynamicObjectManager.reset();
    mLogManager.reset();
    mPropertySystem.reset();
    mCodec.reset();
    mInitialised = false;
}

void BaseRoot::attachToOgre(const std::string& group)
{
    Ogre::ArchiveManager* archives = Ogre::ArchiveManager::getSingletonPtr();
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    if (!archives || !groups)
    {
        engineLog(ENGINE_LOG_ERROR, "BaseRoot::attachToOgre: OGRE's resource managers do not exist yet");
        return;
    }
    // OGRE's manager keeps the first factory of a type, so adding it again is harmless;
    // a later OGRE root has a new archive manager that needs it once more.
    archives->addArchiveFactory(&indexArchiveFactory());
    // OGRE indexes a location's names when it is added: adding it again brings OGRE's
    // group up to date with the engine's index.
    if (groups->resourceLocationExists(INDEX_ARCHIVE_TYPE, group))
        groups->removeResourceLocation(INDEX_ARCHIVE_TYPE, group);
    groups->addResourceLocation(INDEX_ARCHIVE_TYPE, INDEX_ARCHIVE_TYPE, group);
    mOgreGroup = group;
}

void BaseRoot::addLocations(const std::string& fileName)
{
    Ext::ConfigFile config;
    config.load(fileName, "\t:=", true);
    BaseResourceGroupManager& manager = *mResourceGroupManager;
    // Section names are not used: every location joins the one list.
    for (const auto& section : config.getSettingsBySection())
    {
        for (const auto& setting : section.second)
        {
            const StringVector pieces = Ogre::StringUtil::split(setting.second, ",");
            const std::string location = pieces.empty() ? std::string() : pieces[0];
            const bool recursive = pieces.size() > 1 && pieces[1] == "recursive";
            manager.addResourceLocation(location, setting.first, recursive);
        }
    }
}

void BaseRoot::parseResourceFile(const std::string& fileName)
{
    Timer timer;
    addLocations(fileName);
    engineLog(ENGINE_LOG_NORMAL, "parseResourceFile 耗时：" + std::to_string(timer.getMilliseconds()));
    refreshOgreIndex();
}

void BaseRoot::parseResourceFileInBackground(Listener* listener, const std::string& fileName)
{
    if (mThread)
        return;
    mFinished = false;
    mListener = listener;
    mBackgroundFile = fileName;
    std::unique_lock<std::mutex> start(mStartLock);
    mStarted = false;
    mRunnable.reset(new RunnableAdapter<BaseRoot>(*this, &BaseRoot::backgroundParse));
    mThread.reset(new Thread);
    mThread->start(*mRunnable);
    mStartCondition.wait(start, [this] { return mStarted; });
}

void BaseRoot::backgroundParse()
{
    {
        std::lock_guard<std::mutex> start(mStartLock);
        mStarted = true;
    }
    mStartCondition.notify_all();
    try
    {
        addLocations(mBackgroundFile);
    }
    catch (const Ogre::Exception& failure)
    {
        engineLog(ENGINE_LOG_ERROR, "parseResourceFileInBackground " + mBackgroundFile + ": " + failure.getDescription());
    }
    catch (const std::exception& failure)
    {
        engineLog(ENGINE_LOG_ERROR, "parseResourceFileInBackground " + mBackgroundFile + ": " + failure.what());
    }
    if (mListener)
        mListener->resourceParseFinished();
    {
        std::lock_guard<std::mutex> finish(mFinishLock);
        mFinished = true;
    }
    mFinishCondition.notify_all();
}

void BaseRoot::waitForResourceParse()
{
    if (!mThread)
        return;
    {
        std::unique_lock<std::mutex> finish(mFinishLock);
        mFinishCondition.wait(finish, [this] { return mFinished; });
    }
    mThread->join();
    mThread.reset();
    refreshOgreIndex();
}

void BaseRoot::refreshOgreIndex()
{
    if (!mOgreGroup.empty())
        attachToOgre(mOgreGroup);
}
} // namespace Ogre
