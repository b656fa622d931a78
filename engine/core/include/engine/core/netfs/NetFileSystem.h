#pragma once
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/stream/DataStream.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Ogre
{
class AsyncFileSystem;
class AsyncOpenFileMTCallback;
class AsyncOpenFilesMTCallback;
class Event;
class NetArchive;
class NetFileCallback;
class NetFileInfo;
class NetFileListener;
class NetFilesListener;

// Reaches the files of network packages: opens valid local copies, has the background
// loader download missing ones (a synchronous open waits on an event of its own, for a
// limited time), forwards background opens and touches and delivers their results on
// the main thread, and keeps a bounded cache of opened streams. Without a loader every
// background request is refused and nothing is downloaded.
class NetFileSystem
{
public:
    static constexpr std::uint32_t CACHE_LIMIT = 52428800; // 50 MiB
    static constexpr std::uint32_t CACHE_MAX_AGE = 60000;   // milliseconds
    static constexpr std::uint32_t DEFAULT_SYNC_OPEN_TIMEOUT = 60000;

    NetFileSystem();
    // Deletes the loader, the undelivered callbacks and the cache.
    ~NetFileSystem();
    NetFileSystem(const NetFileSystem&) = delete;
    NetFileSystem& operator=(const NetFileSystem&) = delete;

    static NetFileSystem& getSingleton();
    static NetFileSystem* getSingletonPtr();

    // The loader is owned; set once by the display layer.
    void setAsyncFileSystem(AsyncFileSystem* loader);
    AsyncFileSystem* getAsyncFileSystem() const { return mLoader; }
    // Milliseconds for the cache ages; the base root's timer unless set.
    void setClock(std::function<std::uint32_t()> clock);
    // How long a synchronous open waits for a download before it reports failure.
    void setSyncOpenTimeout(std::uint32_t milliseconds) { mSyncOpenTimeout = milliseconds; }
    std::uint32_t getSyncOpenTimeout() const { return mSyncOpenTimeout; }

    // The stream of a file, or null; never downloads.
    Ext::DataStreamPtr openFile(const TOgreName& name);
    // Background open whose outcome reaches the listener during update (a null
    // listener: no delivery).
    bool asyncOpenFile(const TOgreName& name, std::uint16_t priority, NetFileListener* listener, void* userData);
    // Background open reported to the callback on the loader's thread.
    bool asyncOpenFile(const TOgreName& name, std::uint16_t priority, NetFileCallback* callback, void* userData);
    bool asyncTouchFile(const TOgreName& name, std::uint16_t priority, NetFileCallback* callback, void* userData);
    bool asyncUnTouchFile(const TOgreName& name);
    bool asyncOpenFiles(const std::vector<TOgreName>& names, std::uint16_t priority, NetFilesListener* listener,
                        void* userData);
    // Opens every file listed in an XML list file ("NetArchive" elements, "PathName").
    bool asyncOpenFileList(const std::string& listName, std::uint16_t priority, NetFilesListener* listener,
                           void* userData);

    // False when the name is not indexed; a network file is checked against its digest,
    // any other is tried by opening it.
    bool verifyFile(const TOgreName& name, std::shared_ptr<NetFileInfo>* info, std::string* localPath,
                    BaseResourceGroupManager::ArchiveIndexEntry* record);
    // Whether the local copy exists and matches its digest.
    bool _checkFile(const NetArchive& archive, const NetFileInfo& entry, std::string* localPath);
    // The cached stream or the decoded valid local copy; null otherwise. Never downloads.
    Ext::DataStreamPtr _tryOpenFile(const NetArchive& archive, const NetFileInfo& entry, std::string* localPath);
    // The file, downloaded and waited for when needed; null when even then no valid copy
    // exists or the wait timed out.
    Ext::DataStreamPtr _syncOpenFile(const std::shared_ptr<NetFileInfo>& entry, NetArchive& archive);
    // Starts or joins the entry's download; true when this call started it.
    bool _requestDownload(NetArchive& archive, const std::shared_ptr<NetFileInfo>& entry, std::uint16_t priority,
                          NetFileCallback* callback, std::shared_ptr<Event>* waitEvent);

    void _cacheStream(const TOgreName& name, const Ext::DataStreamPtr& stream);
    // A cached stream is handed out once.
    Ext::DataStreamPtr _takeCachedStream(const TOgreName& name);
    std::uint32_t getCacheHits() const;
    std::uint32_t getCacheMisses() const;
    std::uint32_t getCachedBytes() const;
    std::size_t getCachedCount() const;

    // Once per frame on the main thread: the loader's update, the cache ages, then the
    // delivery of background results to their listeners.
    void update();

private:
    struct CacheRecord
    {
        std::uint32_t lastUsed = 0;
        Ext::DataStreamPtr stream;
    };

    std::uint32_t now() const;
    void trimCache(); // cache lock held

    std::map<TOgreName, CacheRecord> mCache;
    std::uint32_t mCachedBytes = 0;
    std::uint32_t mCacheLimit = CACHE_LIMIT;
    mutable std::mutex mCacheLock;
    std::uint32_t mHits = 0;
    std::uint32_t mMisses = 0;
    AsyncFileSystem* mLoader = nullptr;
    std::mutex mFilesCallbacksLock;
    std::list<AsyncOpenFilesMTCallback*> mFilesCallbacks;
    std::mutex mFileCallbacksLock;
    std::list<AsyncOpenFileMTCallback*> mFileCallbacks;
    std::function<std::uint32_t()> mClock;
    std::uint32_t mSyncOpenTimeout = DEFAULT_SYNC_OPEN_TIMEOUT;
};
} // namespace Ogre
