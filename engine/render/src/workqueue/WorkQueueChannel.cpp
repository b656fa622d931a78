#include "engine/render/workqueue/WorkQueueChannel.h"

#include <mutex>

namespace Ogre
{
namespace Ext
{
void WorkQueueChannel::setRequestHandler(WorkQueue::RequestHandler* handler)
{
    std::unique_lock<std::shared_mutex> write(mLock);
    mRequestHandler = handler;
}

void WorkQueueChannel::setResponseHandler(WorkQueue::ResponseHandler* handler)
{
    std::unique_lock<std::shared_mutex> write(mLock);
    mResponseHandler = handler;
}

WorkQueue::RequestHandler* WorkQueueChannel::getRequestHandler() const
{
    std::shared_lock<std::shared_mutex> read(mLock);
    return mRequestHandler;
}

WorkQueue::ResponseHandler* WorkQueueChannel::getResponseHandler() const
{
    std::shared_lock<std::shared_mutex> read(mLock);
    return mResponseHandler;
}

WorkQueue::Response* WorkQueueChannel::handleRequest(const WorkQueue::Request* request, const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    if (!mRequestHandler || !mRequestHandler->canHandleRequest(request, queue))
        return nullptr;
    return mRequestHandler->handleRequest(request, queue);
}

bool WorkQueueChannel::handleResponse(const WorkQueue::Response* response, const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    if (!mResponseHandler || !mResponseHandler->canHandleResponse(response, queue))
        return false;
    mResponseHandler->handleResponse(response, queue);
    return true;
}
} // namespace Ext
} // namespace Ogre
