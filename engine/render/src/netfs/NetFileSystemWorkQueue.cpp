#include "engine/render/netfs/NetFileSystemWorkQueue.h"

#include "engine/core/netfs/FileRequestHandler.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/render/netfs/NetFileSystemWorkQueueFileCallback.h"
#include "engine/render/workqueue/WorkQueueRequest.h"

#include <algorithm>
#include <vector>

namespace Ogre
{
NetFileSystemWorkQueue::NetFileSystemWorkQueue(const String& name) : Ext::DefaultWorkQueue(name) {}

NetFileSystemWorkQueue::~NetFileSystemWorkQueue()
{
    shutdown();
    {
        std::lock_guard<std::mutex> guard(mHeldLock);
        mHeld.clear();
    }
    std::lock_guard<std::mutex> guard(mTouchLock);
    mTouchCounts.clear();
}

WorkQueue::RequestID NetFileSystemWorkQueue::addRequest(uint16 channel, uint16 requestType, const Any& data,
                                                        uint8 retryCount, bool forceSynchronous, bool)
{
    return addRequest(getNumberedChannel(channel), requestType, 0, nullptr, data, 0, retryCount, forceSynchronous, 0);
}

WorkQueue::RequestID NetFileSystemWorkQueue::addRequest(const Ext::WorkQueueChannelPtr& channel, uint16 requestType,
                                                        void* userData, const Any& data, uint8 retryCount,
                                                        uint16 priority, bool forceSynchronous, RequestID requestId)
{
    return addRequest(channel, requestType, 0, userData, data, priority, retryCount, forceSynchronous, requestId);
}

WorkQueue::RequestID NetFileSystemWorkQueue::addRequest(uint16 channel, uint16 requestType, std::uint32_t groupKey,
                                                        const Any& data, std::uint16_t priority, uint8 retryCount,
                                                        bool forceSynchronous, RequestID requestId)
{
    return addRequest(getNumberedChannel(channel), requestType, groupKey, nullptr, data, priority, retryCount,
                      forceSynchronous, requestId);
}

void NetFileSystemWorkQueue::collectFiles(const AddRequestInfo& info, std::vector<TOgreName>& files, bool& release)
{
    const Ext::WorkQueueRequest request(info.channel, info.requestType, info.userData, info.data, info.retryCount,
                                        info.requestId, info.priority, info.forceSynchronous);
    // The handler is called under its channel's locks, so it lives through the call.
    withRequestHandler(info.channel, request, [&](RequestHandler* handler) {
        if (auto* fileHandler = dynamic_cast<FileRequestHandler*>(handler))
            fileHandler->collectFiles(&request, files, this, release);
    });
}

WorkQueue::RequestID NetFileSystemWorkQueue::addRequest(const Ext::WorkQueueChannelPtr& channel, uint16 requestType,
                                                        std::uint32_t groupKey, void* userData, const Any& data,
                                                        std::uint16_t priority, uint8 retryCount,
                                                        bool forceSynchronous, RequestID requestId)
{
    if (!getRequestsAccepted() || isShuttingDown() || !channel)
        return 0;
    AddRequestInfo info;
    info.channel = channel;
    info.requestType = requestType;
    info.groupKey = groupKey;
    info.userData = userData;
    info.data = data;
    info.priority = priority;
    info.retryCount = retryCount;
    info.forceSynchronous = forceSynchronous;
    info.requestId = requestId ? requestId : nextRequestId();

    std::vector<TOgreName> files;
    bool giveUp = false;
    collectFiles(info, files, giveUp);
    if (!files.empty())
    {
        std::vector<TOgreName> untouched;
        {
            std::lock_guard<std::mutex> guard(mTouchLock);
            for (const TOgreName& name : files)
            {
                if (giveUp)
                {
                    const auto found = mTouchCounts.find(name);
                    if (found != mTouchCounts.end() && --found->second <= 0)
                    {
                        untouched.push_back(name);
                        mTouchCounts.erase(found);
                    }
                }
                else if (!name.isNone())
                    ++mTouchCounts[name];
            }
        }
        NetFileSystem* netFiles = NetFileSystem::getSingletonPtr();
        for (const TOgreName& name : untouched)
            if (netFiles)
                netFiles->asyncUnTouchFile(name);
        if (!giveUp)
        {
            // Empty names need no report. One extra count keeps the callback alive
            // while the touches are being sent: a loader may report at once.
            std::vector<TOgreName> touched;
            for (const TOgreName& name : files)
                if (!name.isNone())
                    touched.push_back(name);
            info.pending = std::make_shared<std::atomic<std::int32_t>>(static_cast<std::int32_t>(touched.size()) + 1);
            auto* callback = new NetFileSystemWorkQueueFileCallback(info.pending, this);
            for (const TOgreName& name : touched)
            {
                // A touch nobody will report (no loader) counts as failed at once.
                if (!netFiles || !netFiles->asyncTouchFile(name, priority, callback, nullptr))
                    callback->onFailed(name, nullptr);
            }
            callback->countDown();
        }
    }
    const RequestID id = info.requestId;
    std::lock_guard<std::mutex> guard(mHeldLock);
    mHeld[groupKey].push_back(std::move(info));
    return id;
}

bool NetFileSystemWorkQueue::takeHeld(RequestID id, AddRequestInfo& taken)
{
    std::lock_guard<std::mutex> guard(mHeldLock);
    for (auto group = mHeld.begin(); group != mHeld.end(); ++group)
    {
        auto& list = group->second;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [id](const AddRequestInfo& info) { return info.requestId == id; });
        if (found != list.end())
        {
            taken = std::move(*found);
            list.erase(found);
            if (list.empty())
                mHeld.erase(group);
            return true;
        }
    }
    return false;
}

void NetFileSystemWorkQueue::abortRequest(RequestID id)
{
    AddRequestInfo aborted;
    if (!takeHeld(id, aborted))
        Ext::DefaultWorkQueue::abortRequest(id);
}

void NetFileSystemWorkQueue::abortRequestsByChannel(const Ext::WorkQueueChannelPtr& channel)
{
    {
        std::lock_guard<std::mutex> guard(mHeldLock);
        for (auto group = mHeld.begin(); group != mHeld.end();)
        {
            group->second.remove_if([&channel](const AddRequestInfo& info) { return info.channel == channel; });
            group = group->second.empty() ? mHeld.erase(group) : std::next(group);
        }
    }
    Ext::DefaultWorkQueue::abortRequestsByChannel(channel);
}

void NetFileSystemWorkQueue::abortAllRequests()
{
    {
        std::lock_guard<std::mutex> guard(mHeldLock);
        mHeld.clear();
    }
    Ext::DefaultWorkQueue::abortAllRequests();
}

void NetFileSystemWorkQueue::completeRequestNow(RequestID id)
{
    AddRequestInfo held;
    if (takeHeld(id, held))
    {
        submitRequest(held.channel, held.requestType, held.userData, held.data, held.retryCount, held.priority, true,
                      held.requestId);
        return;
    }
    // A request already handed to the queue but not yet taken by a worker.
    Ext::DefaultWorkQueue::completeRequestNow(id);
}

void NetFileSystemWorkQueue::release(const AddRequestInfo& info)
{
    // Accepted when it was added: released whatever the queue accepts now.
    submitRequest(info.channel, info.requestType, info.userData, info.data, info.retryCount, info.priority,
                  info.forceSynchronous, info.requestId);
}

void NetFileSystemWorkQueue::processResponses()
{
    std::vector<AddRequestInfo> ready;
    {
        std::lock_guard<std::mutex> guard(mHeldLock);
        for (auto group = mHeld.begin(); group != mHeld.end();)
        {
            auto& list = group->second;
            // A request never overtakes an earlier one of its group.
            while (!list.empty() && (!list.front().pending || list.front().pending->load() <= 0))
            {
                ready.push_back(std::move(list.front()));
                list.pop_front();
            }
            group = list.empty() ? mHeld.erase(group) : std::next(group);
        }
    }
    for (const AddRequestInfo& info : ready)
        release(info);
    Ext::DefaultWorkQueue::processResponses();
}

void NetFileSystemWorkQueue::lowerTouchCount(const TOgreName& name)
{
    std::lock_guard<std::mutex> guard(mTouchLock);
    const auto found = mTouchCounts.find(name);
    if (found != mTouchCounts.end() && --found->second <= 0)
        mTouchCounts.erase(found);
}

void NetFileSystemWorkQueue::fileSucceeded(const TOgreName& name)
{
    lowerTouchCount(name);
}

void NetFileSystemWorkQueue::fileFailed(const TOgreName& name)
{
    lowerTouchCount(name);
}

void NetFileSystemWorkQueue::fileCanceled(const TOgreName& name)
{
    lowerTouchCount(name);
}

std::size_t NetFileSystemWorkQueue::getHeldCount() const
{
    std::lock_guard<std::mutex> guard(mHeldLock);
    std::size_t count = 0;
    for (const auto& group : mHeld)
        count += group.second.size();
    return count;
}

int NetFileSystemWorkQueue::getTouchCount(const TOgreName& name) const
{
    std::lock_guard<std::mutex> guard(mTouchLock);
    const auto found = mTouchCounts.find(name);
    return found == mTouchCounts.end() ? 0 : found->second;
}
} // namespace Ogre
