#include "engine/core/netfs/DownloadFileData.h"

#include "engine/core/package/NetFileInfo.h"

namespace Ogre
{
DownloadFileData::DownloadFileData() = default;

DownloadFileData::~DownloadFileData()
{
    signalWaiters();
}

void DownloadFileData::addCallback(NetFileCallback* callback, void* userData)
{
    if (!callback)
        return;
    std::lock_guard<std::mutex> guard(mCallbackLock);
    mCallbacks.emplace_back(userData, callback);
}

std::vector<DownloadFileData::CallbackPair> DownloadFileData::getCallbacks() const
{
    std::lock_guard<std::mutex> guard(mCallbackLock);
    return mCallbacks;
}

std::shared_ptr<Event> DownloadFileData::createWaitEvent()
{
    std::lock_guard<std::mutex> guard(mEventLock);
    auto event = std::make_shared<Event>();
    mWaitEvents.push_back(event);
    return event;
}

std::size_t DownloadFileData::getWaitEventCount() const
{
    std::lock_guard<std::mutex> guard(mEventLock);
    return mWaitEvents.size();
}

bool DownloadFileData::removeWaitEvent(const std::shared_ptr<Event>& event)
{
    std::lock_guard<std::mutex> guard(mEventLock);
    for (auto it = mWaitEvents.begin(); it != mWaitEvents.end(); ++it)
    {
        if (*it == event)
        {
            mWaitEvents.erase(it);
            return true;
        }
    }
    return false;
}

void DownloadFileData::signalWaiters()
{
    std::lock_guard<std::mutex> guard(mEventLock);
    for (const std::shared_ptr<Event>& event : mWaitEvents)
        event->set();
    mWaitEvents.clear();
}

void DownloadFileData::notifyWaiters(const std::shared_ptr<DownloadFileData>& download)
{
    if (!download)
        return;
    const std::shared_ptr<NetFileInfo> entry = download->fileInfo.lock();
    if (!entry)
    {
        download->signalWaiters();
        return;
    }
    // Detached also when nobody waits, so a finished download is never joined again.
    std::lock_guard<std::mutex> guard(entry->lock);
    download->taskId = 0;
    download->signalWaiters();
    if (entry->download == download)
        entry->download.reset();
}
} // namespace Ogre
