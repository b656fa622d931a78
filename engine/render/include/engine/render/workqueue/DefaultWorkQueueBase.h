#pragma once
#include "engine/render/workqueue/WorkQueueChannel.h"

#include <OgreWorkQueue.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Ogre
{
namespace Ext
{
class NumberedChannelHandlers;
class WorkQueueRequest;

// The engine's work queue on OGRE's interface: requests go to channel objects that
// hold their owner's handlers, carry a 16-bit priority (smaller first) and wait, sorted
// with a stable sort on the main thread each frame, until a worker takes them. OGRE's
// numbered channels map onto channel objects. Request ids are 64-bit, counted in two
// 32-bit words with the low word carrying into the high one. The derived queue owns the
// workers.
class DefaultWorkQueueBase : public WorkQueue
{
public:
    static constexpr unsigned long DEFAULT_TIME_LIMIT_MS = 8;
    // Priority of requests added through OGRE's numbered form.
    static constexpr uint16 DEFAULT_PRIORITY = 0;

    explicit DefaultWorkQueueBase(const String& name = BLANKSTRING);
    // Frees every request and response left.
    ~DefaultWorkQueueBase() override;

    const String& getName() const { return mName; }

    // The engine's form. Returns the request's id (the next of the counter for 0), or 0
    // when the queue does not accept requests or is shutting down (nothing is queued).
    // A synchronous request is processed and its response handled on the calling thread.
    virtual RequestID addRequest(const WorkQueueChannelPtr& channel, uint16 requestType, void* userData,
                                 const Any& data, uint8 retryCount, uint16 priority, bool forceSynchronous,
                                 RequestID requestId);
    // OGRE's form, on the channel object of the number.
    RequestID addRequest(uint16 channel, uint16 requestType, const Any& data, uint8 retryCount = 0,
                         bool forceSynchronous = false, bool idleThread = false) override;

    // Marks matching requests aborted and drops their responses' data; incoming ones go
    // at once.
    void abortRequest(RequestID id) override;
    virtual void abortRequestsByChannel(const WorkQueueChannelPtr& channel);
    void abortRequestsByChannel(uint16 channel) override;
    void abortAllRequests() override;
    // Takes a request that no worker has started out of the queue; true when it did.
    bool abortPendingRequest(RequestID id) override;
    void abortPendingRequestsByChannel(uint16 channel) override;
    // Processes a request no worker has started now, on the calling thread.
    virtual void completeRequestNow(RequestID id);
    // Waits (handling responses) until the queue holds no request of any channel; the
    // channel can then be released by its owner.
    virtual void removeChannel(const WorkQueueChannelPtr& channel);
    // The same wait; 0.
    virtual int waitForAllRequests();

    void setPaused(bool pause) override { mPaused.store(pause); }
    bool isPaused() const override { return mPaused.load(); }
    void setRequestsAccepted(bool accept) override { mAcceptRequests.store(accept); }
    bool getRequestsAccepted() const override { return mAcceptRequests.load(); }

    // Main thread, once a frame: takes new requests in, then handles responses within
    // the time limit (none when 0).
    void processResponses() override;
    unsigned long getResponseProcessingTimeLimit() const override { return mResponseTimeLimitMS; }
    void setResponseProcessingTimeLimit(unsigned long ms) override { mResponseTimeLimitMS = ms; }

    virtual WorkQueueChannelPtr createChannel();
    // The channel object of one of OGRE's numbers, made on first use.
    WorkQueueChannelPtr getNumberedChannel(uint16 number);

    // Incoming, waiting, being processed and responses.
    virtual std::size_t getRequestCount() const;
    virtual std::size_t getWorkerThreadCount() const { return mWorkerThreadCount; }
    virtual void setWorkerThreadCount(std::size_t count) { mWorkerThreadCount = count; }
    virtual RequestID nextRequestId();
    // A worker's step: the first waiting request, when not paused.
    virtual void _processNextRequest();
    virtual bool isShuttingDown() const { return mShuttingDown.load(); }

    void addRequestHandler(uint16 channel, RequestHandler* handler) override;
    void removeRequestHandler(uint16 channel, RequestHandler* handler) override;
    void addResponseHandler(uint16 channel, ResponseHandler* handler) override;
    void removeResponseHandler(uint16 channel, ResponseHandler* handler) override;

    // Runs a call with the handler that would take the request, under the channel's
    // locks; false when there is none.
    bool withRequestHandler(const WorkQueueChannelPtr& channel, const Request& request,
                            const std::function<void(RequestHandler*)>& call);

protected:
    // Queues without the acceptance test (requests let through earlier).
    RequestID submitRequest(const WorkQueueChannelPtr& channel, uint16 requestType, void* userData, const Any& data,
                            uint8 retryCount, uint16 priority, bool forceSynchronous, RequestID requestId);
    void setRequestIdCounter(std::uint64_t counter);
    virtual void notifyWorkers() = 0;
    // Whether a worker has a waiting request to take.
    bool hasWaitingRequests() const;
    // Frees everything queued (shutting down).
    void clearAll();

    String mName;
    std::size_t mWorkerThreadCount = 1;
    unsigned long mResponseTimeLimitMS = DEFAULT_TIME_LIMIT_MS;
    std::atomic<bool> mAcceptRequests{true};
    std::atomic<bool> mPaused{false};
    std::atomic<bool> mShuttingDown{false};
    // Workers wait on it with the waiting list's lock.
    mutable std::mutex mWaitingLock;

private:
    using RequestList = std::deque<WorkQueueRequest*>;

    void processRequest(WorkQueueRequest* request);
    void takeIncoming();
    template <class... Args>
    WorkQueueRequest* makeRequest(Args&&... args);
    void destroyRequest(WorkQueueRequest* request);
    // Frees a response and its request.
    void freeResponse(Response* response);
    static WorkQueueRequest* requestOf(const Response* response);
    template <class Match>
    void abortMatching(const Match& match);
    template <class Match>
    std::vector<WorkQueueRequest*> takePending(const Match& match);

    mutable std::mutex mIncomingLock;
    RequestList mIncoming;
    RequestList mWaiting;
    mutable std::mutex mProcessingLock;
    std::list<WorkQueueRequest*> mProcessing;
    mutable std::mutex mResponseLock;
    std::deque<Response*> mResponses;

    std::atomic<std::size_t> mLiveRequests{0};
    std::mutex mIdLock;
    std::uint32_t mIdLow = 0;
    std::uint32_t mIdHigh = 0;

    std::mutex mChannelLock;
    struct Numbered
    {
        WorkQueueChannelPtr channel;
        std::shared_ptr<NumberedChannelHandlers> handlers;
    };
    std::map<uint16, Numbered> mNumbered;
};
} // namespace Ext
} // namespace Ogre
