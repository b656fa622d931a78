#include "engine/render/workqueue/NumberedChannelHandlers.h"

#include <algorithm>

namespace Ogre
{
namespace Ext
{
void NumberedChannelHandlers::addRequestHandler(WorkQueue::RequestHandler* handler)
{
    std::unique_lock<std::shared_mutex> guard(mLock);
    if (std::find(mRequestHandlers.begin(), mRequestHandlers.end(), handler) == mRequestHandlers.end())
        mRequestHandlers.push_back(handler);
}

void NumberedChannelHandlers::removeRequestHandler(WorkQueue::RequestHandler* handler)
{
    std::unique_lock<std::shared_mutex> guard(mLock);
    mRequestHandlers.remove(handler);
}

void NumberedChannelHandlers::addResponseHandler(WorkQueue::ResponseHandler* handler)
{
    std::unique_lock<std::shared_mutex> guard(mLock);
    if (std::find(mResponseHandlers.begin(), mResponseHandlers.end(), handler) == mResponseHandlers.end())
        mResponseHandlers.push_back(handler);
}

void NumberedChannelHandlers::removeResponseHandler(WorkQueue::ResponseHandler* handler)
{
    std::unique_lock<std::shared_mutex> guard(mLock);
    mResponseHandlers.remove(handler);
}

WorkQueue::RequestHandler* NumberedChannelHandlers::findLocked(const WorkQueue::Request* request,
                                                               const WorkQueue* queue) const
{
    for (WorkQueue::RequestHandler* handler : mRequestHandlers)
        if (handler->canHandleRequest(request, queue))
            return handler;
    return nullptr;
}

WorkQueue::ResponseHandler* NumberedChannelHandlers::findLocked(const WorkQueue::Response* response,
                                                                const WorkQueue* queue) const
{
    for (WorkQueue::ResponseHandler* handler : mResponseHandlers)
        if (handler->canHandleResponse(response, queue))
            return handler;
    return nullptr;
}

WorkQueue::RequestHandler* NumberedChannelHandlers::findRequestHandler(const WorkQueue::Request* request,
                                                                       const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    return findLocked(request, queue);
}

bool NumberedChannelHandlers::canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue)
{
    return findRequestHandler(request, queue) != nullptr;
}

WorkQueue::Response* NumberedChannelHandlers::handleRequest(const WorkQueue::Request* request, const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    WorkQueue::RequestHandler* handler = findLocked(request, queue);
    return handler ? handler->handleRequest(request, queue) : nullptr;
}

bool NumberedChannelHandlers::canHandleResponse(const WorkQueue::Response* response, const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    return findLocked(response, queue) != nullptr;
}

void NumberedChannelHandlers::handleResponse(const WorkQueue::Response* response, const WorkQueue* queue)
{
    std::shared_lock<std::shared_mutex> read(mLock);
    if (WorkQueue::ResponseHandler* handler = findLocked(response, queue))
        handler->handleResponse(response, queue);
}
} // namespace Ext
} // namespace Ogre
