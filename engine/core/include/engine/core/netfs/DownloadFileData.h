#pragma once
#include "engine/core/thread/Event.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Ogre
{
class NetArchive;
class NetFileCallback;
class NetFileInfo;

// The record of one download in flight, shared by the file's entry, the loader and
// the threads that wait for it. Each waiting thread has an event of its own.
class DownloadFileData
{
public:
    using CallbackPair = std::pair<void*, NetFileCallback*>; // user data, callback

    DownloadFileData();
    // Wakes any waiter still registered.
    virtual ~DownloadFileData();
    DownloadFileData(const DownloadFileData&) = delete;
    DownloadFileData& operator=(const DownloadFileData&) = delete;

    NetArchive* archive = nullptr;
    std::weak_ptr<NetFileInfo> fileInfo; // the entry lets go of the record, not the other way
    std::uint32_t taskId = 0;            // the loader's handle of the running download; entry lock

    // A null callback is ignored; nothing is called.
    void addCallback(NetFileCallback* callback, void* userData = nullptr);
    std::vector<CallbackPair> getCallbacks() const;
    // A new unsignalled automatic-reset event registered on the record; the caller
    // waits on it. Raises std::runtime_error("cannot create event") when none can be made.
    std::shared_ptr<Event> createWaitEvent();
    std::size_t getWaitEventCount() const;
    // Takes a waiter's event back (it gave up); false when the download does not hold it.
    bool removeWaitEvent(const std::shared_ptr<Event>& event);

    // When a download ends (success, failure or cancellation): under the entry's lock
    // clears the task number, signals every wait event once and detaches the record
    // from its entry, so the next open of the file starts afresh.
    static void notifyWaiters(const std::shared_ptr<DownloadFileData>& download);

private:
    void signalWaiters();

    mutable std::mutex mEventLock;
    std::vector<std::shared_ptr<Event>> mWaitEvents;
    mutable std::mutex mCallbackLock;
    std::vector<CallbackPair> mCallbacks;
};
} // namespace Ogre
