#pragma once
#include <OgreWorkQueue.h>

#include <memory>
#include <shared_mutex>

namespace Ogre
{
namespace Ext
{
// One owner's way into the work queue: its request handler (run on a worker) and its
// response handler (run on the main thread). Handlers are called under the channel's
// read lock, so replacing one waits until no call is running. Made by the queue and
// held by the owner and by every request sent on it.
class WorkQueueChannel
{
public:
    // The number of one of OGRE's numbered channels, or NO_NUMBER.
    static constexpr uint16 NO_NUMBER = 0xFFFF;

    explicit WorkQueueChannel(uint16 number = NO_NUMBER) : mNumber(number) {}
    WorkQueueChannel(const WorkQueueChannel&) = delete;
    WorkQueueChannel& operator=(const WorkQueueChannel&) = delete;

    uint16 getNumber() const { return mNumber; }

    void setRequestHandler(WorkQueue::RequestHandler* handler);
    void setResponseHandler(WorkQueue::ResponseHandler* handler);
    WorkQueue::RequestHandler* getRequestHandler() const;
    WorkQueue::ResponseHandler* getResponseHandler() const;

    // The request handler's response when it says it can handle the request; null
    // otherwise (no handler included).
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue* queue);
    // True when the response handler said it can handle the response and did.
    bool handleResponse(const WorkQueue::Response* response, const WorkQueue* queue);
    // Runs a call with the request handler under the read lock; false without one.
    template <class Call>
    bool withRequestHandler(Call&& call)
    {
        std::shared_lock<std::shared_mutex> read(mLock);
        if (!mRequestHandler)
            return false;
        call(mRequestHandler);
        return true;
    }

private:
    const uint16 mNumber;
    mutable std::shared_mutex mLock;
    WorkQueue::RequestHandler* mRequestHandler = nullptr;
    WorkQueue::ResponseHandler* mResponseHandler = nullptr;
};

using WorkQueueChannelPtr = std::shared_ptr<WorkQueueChannel>;
} // namespace Ext
} // namespace Ogre
