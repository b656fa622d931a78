#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/render/workqueue/DefaultWorkQueue.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Ogre
{
// The work queue used when the game runs from network packages: the engine's default
// queue that holds each request until the files its handler names have been downloaded
// ("touched"), and releases requests of one group in the order they were added.
class NetFileSystemWorkQueue : public Ext::DefaultWorkQueue
{
public:
    explicit NetFileSystemWorkQueue(const String& name = BLANKSTRING);
    // Shuts the queue down, then forgets the held requests and touch counts.
    ~NetFileSystemWorkQueue() override;

    using Ext::DefaultWorkQueue::addRequest;
    // OGRE's form: group key 0 and priority 0.
    RequestID addRequest(uint16 channel, uint16 requestType, const Any& data, uint8 retryCount = 0,
                         bool forceSynchronous = false, bool idleThread = false) override;
    // The engine's form, through group key 0.
    RequestID addRequest(const Ext::WorkQueueChannelPtr& channel, uint16 requestType, void* userData, const Any& data,
                         uint8 retryCount, uint16 priority, bool forceSynchronous, RequestID requestId) override;
    // Holds the request back and returns its id (a new one for id 0); 0 when requests
    // are not accepted.
    RequestID addRequest(uint16 channel, uint16 requestType, std::uint32_t groupKey, const Any& data,
                         std::uint16_t priority, uint8 retryCount, bool forceSynchronous, RequestID requestId);
    RequestID addRequest(const Ext::WorkQueueChannelPtr& channel, uint16 requestType, std::uint32_t groupKey,
                         void* userData, const Any& data, std::uint16_t priority, uint8 retryCount,
                         bool forceSynchronous, RequestID requestId);
    void abortRequest(RequestID id) override;
    using Ext::DefaultWorkQueue::abortRequestsByChannel;
    void abortRequestsByChannel(const Ext::WorkQueueChannelPtr& channel) override;
    void abortAllRequests() override;
    // Runs a held or queued request at once on the calling thread, whatever files it
    // still waits for.
    void completeRequestNow(RequestID id) override;
    // Releases the held requests whose files are all reported, then the queue's own
    // processing.
    void processResponses() override;

    // Reports of touched files; each lowers the name's touch count.
    virtual void fileSucceeded(const TOgreName& name);
    virtual void fileFailed(const TOgreName& name);
    virtual void fileCanceled(const TOgreName& name);

    std::size_t getHeldCount() const;
    int getTouchCount(const TOgreName& name) const;

private:
    struct AddRequestInfo
    {
        Ext::WorkQueueChannelPtr channel;
        uint16 requestType = 0;
        std::uint32_t groupKey = 0;
        void* userData = nullptr;
        Any data;
        std::uint16_t priority = 0;
        uint8 retryCount = 0;
        bool forceSynchronous = false;
        RequestID requestId = 0;
        std::shared_ptr<std::atomic<std::int32_t>> pending; // null when no file is awaited
    };

    void collectFiles(const AddRequestInfo& info, std::vector<TOgreName>& files, bool& release);
    void lowerTouchCount(const TOgreName& name);
    // Takes a held request out of its group; false when none has the id.
    bool takeHeld(RequestID id, AddRequestInfo& taken);
    void release(const AddRequestInfo& info);

    mutable std::mutex mHeldLock;
    std::map<std::uint32_t, std::list<AddRequestInfo>> mHeld;
    mutable std::mutex mTouchLock;
    std::map<TOgreName, int> mTouchCounts;
};
} // namespace Ogre
