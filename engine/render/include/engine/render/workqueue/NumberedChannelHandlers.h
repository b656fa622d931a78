#pragma once
#include <OgreWorkQueue.h>

#include <list>
#include <shared_mutex>

namespace Ogre
{
namespace Ext
{
// The handlers OGRE's callers register under one channel number, as the one request
// and response handler of that number's channel object: the first handler that says
// it can handle a request or response gets it.
class NumberedChannelHandlers : public WorkQueue::RequestHandler, public WorkQueue::ResponseHandler
{
public:
    void addRequestHandler(WorkQueue::RequestHandler* handler);
    void removeRequestHandler(WorkQueue::RequestHandler* handler);
    void addResponseHandler(WorkQueue::ResponseHandler* handler);
    void removeResponseHandler(WorkQueue::ResponseHandler* handler);

    // The first request handler that can handle the request; null when none.
    WorkQueue::RequestHandler* findRequestHandler(const WorkQueue::Request* request, const WorkQueue* queue);

    bool canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    bool canHandleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;
    void handleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;

private:
    WorkQueue::RequestHandler* findLocked(const WorkQueue::Request* request, const WorkQueue* queue) const;
    WorkQueue::ResponseHandler* findLocked(const WorkQueue::Response* response, const WorkQueue* queue) const;

    // Calls run under the read lock, so a handler is not removed while it runs.
    mutable std::shared_mutex mLock;
    std::list<WorkQueue::RequestHandler*> mRequestHandlers;
    std::list<WorkQueue::ResponseHandler*> mResponseHandlers;
};
} // namespace Ext
} // namespace Ogre
