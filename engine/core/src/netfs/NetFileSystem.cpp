#include "engine/core/netfs/NetFileSystem.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/AsyncFileSystem.h"
#include "engine/core/netfs/AsyncOpenFileMTCallback.h"
#include "engine/core/netfs/AsyncOpenFileRequest.h"
#include "engine/core/netfs/AsyncOpenFilesMTCallback.h"
#include "engine/core/netfs/AsyncOpenFilesMTXMLHandler.h"
#include "engine/core/netfs/DownloadFileData.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/string/StringUtil.h"
#include "engine/core/thread/Event.h"
#include "engine/core/xml/ExpatParser.h"
#include "platform/time/Clock.h"

#include <OgreException.h>
#include <OgreTimer.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ogre
{
namespace
{
NetFileSystem* s_singleton = nullptr;

constexpr std::uint16_t PRIORITY_MAIN_THREAD = 1;
constexpr std::uint16_t PRIORITY_OTHER_THREAD = 2;

std::uint32_t streamSize(const Ext::DataStreamPtr& stream)
{
    return stream ? static_cast<std::uint32_t>(stream->size()) : 0;
}

// Lets each callback deliver what has arrived; those that are done are deleted.
template <class Callback>
void deliverAll(std::mutex& lock, std::list<Callback*>& callbacks)
{
    std::lock_guard<std::mutex> guard(lock);
    for (auto it = callbacks.begin(); it != callbacks.end();)
    {
        if ((*it)->deliver())
        {
            delete *it;
            it = callbacks.erase(it);
        }
        else
            ++it;
    }
}

std::FILE* openLocalCopy(const std::string& localPath, std::string& absolute)
{
    absolute = Ext::StringUtil::toLongPath(localPath);
    return std::fopen(absolute.c_str(), "rb");
}
} // namespace

NetFileSystem::NetFileSystem()
{
    assert(!s_singleton);
    s_singleton = this;
}

NetFileSystem::~NetFileSystem()
{
    delete mLoader;
    mLoader = nullptr;
    {
        std::lock_guard<std::mutex> guard(mFilesCallbacksLock);
        for (AsyncOpenFilesMTCallback* callback : mFilesCallbacks)
            delete callback;
        mFilesCallbacks.clear();
    }
    {
        std::lock_guard<std::mutex> guard(mFileCallbacksLock);
        for (AsyncOpenFileMTCallback* callback : mFileCallbacks)
            delete callback;
        mFileCallbacks.clear();
    }
    {
        std::lock_guard<std::mutex> guard(mCacheLock);
        mCache.clear();
        mCachedBytes = 0;
    }
    if (s_singleton == this)
        s_singleton = nullptr;
}

NetFileSystem& NetFileSystem::getSingleton()
{
    assert(s_singleton);
    return *s_singleton;
}

NetFileSystem* NetFileSystem::getSingletonPtr()
{
    return s_singleton;
}

void NetFileSystem::setAsyncFileSystem(AsyncFileSystem* loader)
{
    if (loader == mLoader)
        return;
    delete mLoader;
    mLoader = loader;
}

void NetFileSystem::setClock(std::function<std::uint32_t()> clock)
{
    mClock = std::move(clock);
}

std::uint32_t NetFileSystem::now() const
{
    if (mClock)
        return mClock();
    const BaseRoot* root = BaseRoot::getSingletonPtr();
    if (root && root->getTimer())
        return static_cast<std::uint32_t>(root->getTimer()->getMilliseconds());
    return static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

Ext::DataStreamPtr NetFileSystem::openFile(const TOgreName& name)
{
    std::shared_ptr<NetFileInfo> entry;
    BaseResourceGroupManager::ArchiveIndexEntry record;
    std::string localPath;
    if (NetArchive::_tryGetFileInfo(name, nullptr, &entry, &record, &localPath))
        return _tryOpenFile(*NetArchive::castFrom(static_cast<OgreObject*>(record.archive)), *entry, nullptr);
    if (!record.archive || NetArchive::castFrom(static_cast<OgreObject*>(record.archive)))
        return Ext::DataStreamPtr();
    if (Ext::DataStreamPtr cached = _takeCachedStream(record.fileName))
        return cached;
    return record.archive->open(record.fileName, true);
}

bool NetFileSystem::asyncOpenFile(const TOgreName& name, std::uint16_t priority, NetFileListener* listener,
                                  void* userData)
{
    if (!mLoader)
        return false;
    AsyncOpenFileMTCallback* callback = nullptr;
    if (listener)
    {
        callback = new AsyncOpenFileMTCallback(listener, userData);
        std::lock_guard<std::mutex> guard(mFileCallbacksLock);
        mFileCallbacks.push_back(callback);
    }
    return asyncOpenFile(name, priority, static_cast<NetFileCallback*>(callback), userData);
}

bool NetFileSystem::asyncOpenFile(const TOgreName& name, std::uint16_t priority, NetFileCallback* callback,
                                  void* userData)
{
    if (!mLoader)
        return false;
    mLoader->asyncOpen(AsyncOpenFileRequest{name, callback, userData}, priority);
    engineLog(ENGINE_LOG_NORMAL, "asyncOpenFile请求后台加载" + name.toString());
    return true;
}

bool NetFileSystem::asyncTouchFile(const TOgreName& name, std::uint16_t priority, NetFileCallback* callback,
                                   void* userData)
{
    if (!mLoader)
        return false;
    mLoader->asyncTouch(AsyncOpenFileRequest{name, callback, userData}, priority);
    engineLog(ENGINE_LOG_NORMAL, "asyncTouchFile请求后台加载" + name.toString());
    return true;
}

bool NetFileSystem::asyncUnTouchFile(const TOgreName& name)
{
    if (!mLoader)
        return false;
    mLoader->asyncUnTouch(name);
    engineLog(ENGINE_LOG_NORMAL, "asyncUnTouchFile请求后台取消加载" + name.toString());
    return true;
}

bool NetFileSystem::asyncOpenFiles(const std::vector<TOgreName>& names, std::uint16_t priority,
                                   NetFilesListener* listener, void* userData)
{
    if (!mLoader)
        return false;
    AsyncOpenFilesMTCallback* callback = nullptr;
    if (listener)
    {
        callback = new AsyncOpenFilesMTCallback(userData, listener, names.size());
        std::lock_guard<std::mutex> guard(mFilesCallbacksLock);
        mFilesCallbacks.push_back(callback);
    }
    for (const TOgreName& name : names)
        asyncOpenFile(name, priority, static_cast<NetFileCallback*>(callback), userData);
    return true;
}

bool NetFileSystem::asyncOpenFileList(const std::string& listName, std::uint16_t priority,
                                      NetFilesListener* listener, void* userData)
{
    if (!mLoader)
        return false;
    AsyncOpenFilesMTXMLHandler handler;
    ExpatParser::parseXMLFile(handler, listName);
    AsyncOpenFilesMTCallback* callback = nullptr;
    if (listener)
    {
        callback = new AsyncOpenFilesMTCallback(userData, listener, handler.getCount());
        std::lock_guard<std::mutex> guard(mFilesCallbacksLock);
        mFilesCallbacks.push_back(callback);
    }
    handler.request(priority, callback, userData);
    return true;
}

bool NetFileSystem::verifyFile(const TOgreName& name, std::shared_ptr<NetFileInfo>* info, std::string* localPath,
                               BaseResourceGroupManager::ArchiveIndexEntry* record)
{
    std::shared_ptr<NetFileInfo> entry;
    BaseResourceGroupManager::ArchiveIndexEntry found;
    const bool network = NetArchive::_tryGetFileInfo(name, nullptr, &entry, &found, localPath);
    if (info)
        *info = entry;
    if (record)
        *record = found;
    if (!found.archive)
        return false;
    if (network)
        return _checkFile(*NetArchive::castFrom(static_cast<OgreObject*>(found.archive)), *entry, localPath);
    if (NetArchive::castFrom(static_cast<OgreObject*>(found.archive)))
        return false;
    try
    {
        return static_cast<bool>(found.archive->open(found.fileName, true));
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

bool NetFileSystem::_checkFile(const NetArchive& archive, const NetFileInfo& entry, std::string* localPath)
{
    const std::string name = entry.name.toString();
    engineLog(1, "__checkFile:" + name);
    const std::string path = archive.getLocalPath(entry);
    if (localPath)
        *localPath = path;
    std::string absolute;
    std::FILE* file = openLocalCopy(path, absolute);
    if (!file)
    {
        engineLog(ENGINE_LOG_NORMAL,
                  "_checkFile时无法通过fopen打开文件:" + absolute + "，错误码：" + std::strerror(errno));
        return false;
    }
    Ext::DataStreamPtr stream(new Ext::FileHandleDataStream(entry.name, file));
    return NetArchive::checkFile(stream, entry);
}

Ext::DataStreamPtr NetFileSystem::_tryOpenFile(const NetArchive& archive, const NetFileInfo& entry,
                                               std::string* localPath)
{
    engineLog(1, "__tryOpenFile:" + entry.name.toString());
    const std::string path = archive.getLocalPath(entry);
    if (localPath)
        *localPath = path;
    if (Ext::DataStreamPtr cached = _takeCachedStream(entry.name))
        return cached;
    std::string absolute;
    std::FILE* file = openLocalCopy(path, absolute);
    if (!file)
    {
        engineLog(ENGINE_LOG_NORMAL,
                  "tryOpenFile时无法通过fopen打开文件:" + absolute + "，错误码：" + std::strerror(errno));
        return Ext::DataStreamPtr();
    }
    Ext::DataStreamPtr stream(new Ext::FileHandleDataStream(entry.name, file));
    Ext::DataStreamPtr opened = NetArchive::openFile(archive, entry, stream);
    if (!opened)
    {
        engineLog(ENGINE_LOG_NORMAL, "tryOpenFile时无法通过NetArchive::openFile打开文件:" + path);
        return Ext::DataStreamPtr();
    }
    opened->seek(0);
    return opened;
}

Ext::DataStreamPtr NetFileSystem::_syncOpenFile(const std::shared_ptr<NetFileInfo>& entry, NetArchive& archive)
{
    std::string localPath;
    if (Ext::DataStreamPtr stream = _tryOpenFile(archive, *entry, &localPath))
        return stream;
    const BaseRoot* root = BaseRoot::getSingletonPtr();
    const bool mainThread = root && root->getMainThreadId() == std::this_thread::get_id();
    std::shared_ptr<Event> waitEvent;
    _requestDownload(archive, entry, mainThread ? PRIORITY_MAIN_THREAD : PRIORITY_OTHER_THREAD, nullptr, &waitEvent);
    // A download that never ends must not hold the caller for ever.
    if (waitEvent && !waitEvent->wait(static_cast<long>(mSyncOpenTimeout)))
    {
        engineLog(ENGINE_LOG_ERROR, "_syncOpenFile等待下载超时(" + std::to_string(mSyncOpenTimeout) + "ms)，" +
                                        localPath);
        // Detach from the stalled download: when nobody else waits on it, the file's
        // next open asks for it anew instead of waiting on this one again.
        std::lock_guard<std::mutex> guard(entry->lock);
        const std::shared_ptr<DownloadFileData> download = entry->download;
        if (download && download->removeWaitEvent(waitEvent) && download->getWaitEventCount() == 0)
            entry->download.reset();
        return Ext::DataStreamPtr();
    }
    if (Ext::DataStreamPtr stream = _tryOpenFile(archive, *entry, &localPath))
        return stream;
    engineLog(ENGINE_LOG_ERROR, "同步打开文件时等待其他线程下载完成后尝试打开文件失败，" + localPath);
    return Ext::DataStreamPtr();
}

bool NetFileSystem::_requestDownload(NetArchive& archive, const std::shared_ptr<NetFileInfo>& entry,
                                     std::uint16_t priority, NetFileCallback* callback,
                                     std::shared_ptr<Event>* waitEvent)
{
    if (!mLoader)
        return false;
    std::shared_ptr<DownloadFileData> download;
    std::shared_ptr<Event> event;
    bool started = false;
    {
        std::lock_guard<std::mutex> guard(entry->lock);
        if (!entry->download)
        {
            download = std::make_shared<DownloadFileData>();
            download->archive = &archive;
            download->fileInfo = entry;
            entry->download = download;
            started = true;
        }
        else
            download = entry->download;
        download->addCallback(callback);
        event = download->createWaitEvent();
    }
    if (waitEvent)
        *waitEvent = event;
    const std::string eventId = Ext::StringUtil::format("%p", static_cast<void*>(event.get()));
    const std::string name = entry->name.toString();
    if (started)
    {
        mLoader->requestData(download, priority);
        engineLog(ENGINE_LOG_NORMAL, "_syncOpenFile开始新请求RT_DownloadFileData，" + name + " 等待事件ID:" + eventId);
        return true;
    }
    mLoader->raisePriority(download, priority);
    engineLog(ENGINE_LOG_NORMAL, "_syncOpenFile等待其他线程完成下载，" + name + " 等待事件ID:" + eventId);
    return false;
}

void NetFileSystem::_cacheStream(const TOgreName& name, const Ext::DataStreamPtr& stream)
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    const auto existing = mCache.find(name);
    if (existing != mCache.end())
    {
        mCachedBytes -= streamSize(existing->second.stream);
        mCache.erase(existing);
    }
    mCache[name] = CacheRecord{now(), stream};
    mCachedBytes += streamSize(stream);
    trimCache();
}

Ext::DataStreamPtr NetFileSystem::_takeCachedStream(const TOgreName& name)
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    const auto found = mCache.find(name);
    if (found == mCache.end())
    {
        ++mMisses;
        return Ext::DataStreamPtr();
    }
    ++mHits;
    Ext::DataStreamPtr stream = found->second.stream;
    mCachedBytes -= streamSize(stream);
    mCache.erase(found);
    return stream;
}

void NetFileSystem::trimCache()
{
    while (mCachedBytes > mCacheLimit && mCache.size() >= 2)
    {
        auto oldest = mCache.begin();
        for (auto it = mCache.begin(); it != mCache.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed)
                oldest = it;
        mCachedBytes -= streamSize(oldest->second.stream);
        mCache.erase(oldest);
    }
}

std::uint32_t NetFileSystem::getCacheHits() const
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    return mHits;
}

std::uint32_t NetFileSystem::getCacheMisses() const
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    return mMisses;
}

std::uint32_t NetFileSystem::getCachedBytes() const
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    return mCachedBytes;
}

std::size_t NetFileSystem::getCachedCount() const
{
    std::lock_guard<std::mutex> guard(mCacheLock);
    return mCache.size();
}

void NetFileSystem::update()
{
    if (mLoader)
        mLoader->update();
    {
        std::lock_guard<std::mutex> guard(mCacheLock);
        const std::uint32_t time = now();
        for (auto it = mCache.begin(); it != mCache.end();)
        {
            if (time - it->second.lastUsed > CACHE_MAX_AGE)
            {
                mCachedBytes -= streamSize(it->second.stream);
                it = mCache.erase(it);
            }
            else
                ++it;
        }
        trimCache();
    }
    deliverAll(mFilesCallbacksLock, mFilesCallbacks);
    deliverAll(mFileCallbacksLock, mFileCallbacks);
}
} // namespace Ogre
