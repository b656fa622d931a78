#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Ogre
{
class ArchiveFactory;
class BaseResourceGroupManager;
class DynamicObjectManager;
class FalmoreCodec;
class NetFileSystem;
class NodeGraphRegistry;
class PropertySystem;
class ResourceGroupsBridge;
class Thread;
class Timer;
template <class C>
class RunnableAdapter;
namespace Ext
{
class ArchiveManager;
class LogManager;
} // namespace Ext

// Starts and stops the engine's base services in their fixed order and reads resource
// configuration files into the base resource group manager. OGRE's Root keeps its own
// archive and library managers; this root owns only the engine's services.
class BaseRoot
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // Called on the background thread when its parse is done.
        virtual void resourceParseFinished() {}
    };

    // The archive type through which OGRE's resource groups see the engine's index.
    static const char* const INDEX_ARCHIVE_TYPE;

    BaseRoot();
    virtual ~BaseRoot();
    BaseRoot(const BaseRoot&) = delete;
    BaseRoot& operator=(const BaseRoot&) = delete;

    static BaseRoot* getSingletonPtr();

    Timer* getTimer() const { return mTimer.get(); }
    std::thread::id getMainThreadId() const { return mMainThreadId; }
    bool isInitialised() const { return mInitialised; }

    // Codec (its values from "config/vfs.cfg" when present), property system, timer,
    // log manager and log (when none exists), dynamic object manager, archive manager
    // and its three factories, resource group manager, node-graph registry, network file
    // system, compute node factories. A second call does nothing.
    void initialise(const std::string& logFileName);
    // Takes the services down again; initialise may run once more afterwards. An
    // outstanding background parse must have been waited for.
    void shutdown();

    // Adds the locations of a resource configuration: key = archive type, value =
    // location, optionally followed by ",recursive".
    void parseResourceFile(const std::string& fileName);
    // The same on a thread of its own; ignored while one is outstanding.
    void parseResourceFileInBackground(Listener* listener, const std::string& fileName);
    void waitForResourceParse();

    // Registers the index archive's factory with OGRE's archive manager and adds one
    // location of it to an OGRE resource group, so OGRE's loaders open the engine's
    // files. OGRE lists a location's names when it is added, so adding it again
    // refreshes OGRE's view; the root does that after each resource configuration.
    // Done by initialise (default group) when OGRE's managers exist already.
    void attachToOgre(const std::string& group);

private:
    void backgroundParse();
    void addLocations(const std::string& fileName);
    void refreshOgreIndex();

    std::mutex mStartLock;
    std::condition_variable mStartCondition;
    bool mStarted = false;
    std::mutex mFinishLock;
    std::condition_variable mFinishCondition;
    std::unique_ptr<RunnableAdapter<BaseRoot>> mRunnable;
    std::unique_ptr<Thread> mThread;
    bool mFinished = false;
    Listener* mListener = nullptr;
    std::string mBackgroundFile;
    std::unique_ptr<Ext::LogManager> mLogManager;
    std::unique_ptr<Ext::ArchiveManager> mArchiveManager;
    std::unique_ptr<ArchiveFactory> mFilePackageFactory;
    std::unique_ptr<ArchiveFactory> mNetArchiveFactory;
    std::unique_ptr<ArchiveFactory> mFileSystemFactory;
    std::unique_ptr<BaseResourceGroupManager> mResourceGroupManager;
    std::unique_ptr<ResourceGroupsBridge> mResourceGroupsBridge;
    std::unique_ptr<Timer> mTimer;
    bool mInitialised = false;
    std::thread::id mMainThreadId;
    std::unique_ptr<PropertySystem> mPropertySystem;
    std::unique_ptr<FalmoreCodec> mCodec;
    std::unique_ptr<NetFileSystem> mNetFileSystem;
    std::unique_ptr<DynamicObjectManager> mDynamicObjectManager;
    std::unique_ptr<NodeGraphRegistry> mNodeGraphRegistry;
    std::string mOgreGroup; // the OGRE group that holds the index archive, when attached
};
} // namespace Ogre
