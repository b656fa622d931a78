#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include "engine/render/workqueue/NumberedChannelHandlers.h"
#include "engine/render/workqueue/WorkQueueRequest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Ogre
{
namespace Ext
{
DefaultWorkQueueBase::DefaultWorkQueueBase(const String& name) : mName(name) {}

DefaultWorkQueueBase::~DefaultWorkQueueBase()
{
    clearAll();
}

WorkQueueRequest* DefaultWorkQueueBase::requestOf(const Response* response)
{
    return static_cast<WorkQueueRequest*>(const_cast<Request*>(response->getRequest()));
}

template <class... Args>
WorkQueueRequest* DefaultWorkQueueBase::makeRequest(Args&&... args)
{
    auto* request = new WorkQueueRequest(std::forward<Args>(args)...);
    ++mLiveRequests;
    return request;
}

void DefaultWorkQueueBase::destroyRequest(WorkQueueRequest* request)
{
    delete request;
    --mLiveRequests;
}

void DefaultWorkQueueBase::freeResponse(Response* response)
{
    WorkQueueRequest* request = requestOf(response);
    // OGRE's response would delete the request as its base type.
    response->mRequest = nullptr;
    OGRE_DELETE response;
    destroyRequest(request);
}

void DefaultWorkQueueBase::clearAll()
{
    std::vector<WorkQueueRequest*> requests;
    {
        std::lock_guard<std::mutex> guard(mIncomingLock);
        requests.insert(requests.end(), mIncoming.begin(), mIncoming.end());
        mIncoming.clear();
    }
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        requests.insert(requests.end(), mWaiting.begin(), mWaiting.end());
        mWaiting.clear();
    }
    for (WorkQueueRequest* request : requests)
        destroyRequest(request);
    std::deque<Response*> responses;
    {
        std::lock_guard<std::mutex> guard(mResponseLock);
        responses.swap(mResponses);
    }
    for (Response* response : responses)
        freeResponse(response);
}

WorkQueue::RequestID DefaultWorkQueueBase::nextRequestId()
{
    std::lock_guard<std::mutex> guard(mIdLock);
    if (++mIdLow == 0)
        ++mIdHigh;
    return (static_cast<RequestID>(mIdHigh) << 32) | mIdLow;
}

void DefaultWorkQueueBase::setRequestIdCounter(std::uint64_t counter)
{
    std::lock_guard<std::mutex> guard(mIdLock);
    mIdLow = static_cast<std::uint32_t>(counter);
    mIdHigh = static_cast<std::uint32_t>(counter >> 32);
}

WorkQueueChannelPtr DefaultWorkQueueBase::createChannel()
{
    return std::make_shared<WorkQueueChannel>();
}

WorkQueueChannelPtr DefaultWorkQueueBase::getNumberedChannel(uint16 number)
{
    std::lock_guard<std::mutex> guard(mChannelLock);
    Numbered& numbered = mNumbered[number];
    if (!numbered.channel)
    {
        numbered.channel = std::make_shared<WorkQueueChannel>(number);
        numbered.handlers = std::make_shared<NumberedChannelHandlers>();
        numbered.channel->setRequestHandler(numbered.handlers.get());
        numbered.channel->setResponseHandler(numbered.handlers.get());
    }
    return numbered.channel;
}

void DefaultWorkQueueBase::addRequestHandler(uint16 channel, RequestHandler* handler)
{
    getNumberedChannel(channel);
    std::lock_guard<std::mutex> guard(mChannelLock);
    mNumbered[channel].handlers->addRequestHandler(handler);
}

void DefaultWorkQueueBase::removeRequestHandler(uint16 channel, RequestHandler* handler)
{
    std::lock_guard<std::mutex> guard(mChannelLock);
    const auto found = mNumbered.find(channel);
    if (found != mNumbered.end())
        found->second.handlers->removeRequestHandler(handler);
}

void DefaultWorkQueueBase::addResponseHandler(uint16 channel, ResponseHandler* handler)
{
    getNumberedChannel(channel);
    std::lock_guard<std::mutex> guard(mChannelLock);
    mNumbered[channel].handlers->addResponseHandler(handler);
}

void DefaultWorkQueueBase::removeResponseHandler(uint16 channel, ResponseHandler* handler)
{
    std::lock_guard<std::mutex> guard(mChannelLock);
    const auto found = mNumbered.find(channel);
    if (found != mNumbered.end())
        found->second.handlers->removeResponseHandler(handler);
}

bool DefaultWorkQueueBase::withRequestHandler(const WorkQueueChannelPtr& channel, const Request& request,
                                              const std::function<void(RequestHandler*)>& call)
{
    bool called = false;
    channel->withRequestHandler([&](RequestHandler* handler) {
        if (auto* numbered = dynamic_cast<NumberedChannelHandlers*>(handler))
            handler = numbered->findRequestHandler(&request, this);
        else if (!handler->canHandleRequest(&request, this))
            handler = nullptr;
        if (handler)
        {
            call(handler);
            called = true;
        }
    });
    return called;
}

WorkQueue::RequestID DefaultWorkQueueBase::addRequest(const WorkQueueChannelPtr& channel, uint16 requestType,
                                                      void* userData, const Any& data, uint8 retryCount,
                                                      uint16 priority, bool forceSynchronous, RequestID requestId)
{
    if (!mAcceptRequests.load() || mShuttingDown.load())
        return 0;
    return submitRequest(channel, requestType, userData, data, retryCount, priority, forceSynchronous, requestId);
}

WorkQueue::RequestID DefaultWorkQueueBase::addRequest(uint16 channel, uint16 requestType, const Any& data,
                                                      uint8 retryCount, bool forceSynchronous, bool)
{
    return addRequest(getNumberedChannel(channel), requestType, nullptr, data, retryCount, DEFAULT_PRIORITY,
                      forceSynchronous, 0);
}

WorkQueue::RequestID DefaultWorkQueueBase::submitRequest(const WorkQueueChannelPtr& channel, uint16 requestType,
                                                         void* userData, const Any& data, uint8 retryCount,
                                                         uint16 priority, bool forceSynchronous, RequestID requestId)
{
    if (!channel)
        return 0;
    const RequestID id = requestId ? requestId : nextRequestId();
    auto* request =
        makeRequest(channel, requestType, userData, data, retryCount, id, priority, forceSynchronous);
    if (forceSynchronous)
        processRequest(request);
    else
    {
        std::lock_guard<std::mutex> guard(mIncomingLock);
        mIncoming.push_back(request);
    }
    return id;
}

void DefaultWorkQueueBase::takeIncoming()
{
    RequestList incoming;
    {
        std::lock_guard<std::mutex> guard(mIncomingLock);
        incoming.swap(mIncoming);
    }
    if (incoming.empty())
        return;
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        mWaiting.insert(mWaiting.end(), incoming.begin(), incoming.end());
        std::stable_sort(mWaiting.begin(), mWaiting.end(), [](const WorkQueueRequest* a, const WorkQueueRequest* b) {
            return a->getPriority() < b->getPriority();
        });
    }
    notifyWorkers();
}

bool DefaultWorkQueueBase::hasWaitingRequests() const
{
    return !mWaiting.empty();
}

void DefaultWorkQueueBase::_processNextRequest()
{
    if (mPaused.load())
        return;
    WorkQueueRequest* request = nullptr;
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        if (mWaiting.empty())
            return;
        request = mWaiting.front();
        mWaiting.pop_front();
        // Listed as processing before the waiting lock goes, so the count never misses it.
        std::lock_guard<std::mutex> processing(mProcessingLock);
        mProcessing.push_back(request);
    }
    processRequest(request);
}

void DefaultWorkQueueBase::processRequest(WorkQueueRequest* request)
{
    Response* response = nullptr;
    bool processedHere = false;
    {
        std::lock_guard<std::mutex> guard(request->getLock());
        if (request->markProcessed())
        {
            processedHere = true;
            response = request->getChannelObject()->handleRequest(request, this);
        }
    }
    // Unlisted only once its response or retry is queued, so the request count never
    // misses a request on its way.
    auto unlist = [this, request] {
        std::lock_guard<std::mutex> guard(mProcessingLock);
        mProcessing.remove(request);
    };
    if (!processedHere)
    {
        unlist();
        return;
    }
    if (!response)
    {
        unlist();
        destroyRequest(request);
        return;
    }
    if (response->succeeded() || request->getRetryCount() == 0)
    {
        if (request->isSynchronous())
        {
            request->getChannelObject()->handleResponse(response, this);
            unlist();
            freeResponse(response);
            return;
        }
        if (request->getAborted())
            response->mData.reset();
        {
            std::lock_guard<std::mutex> guard(mResponseLock);
            mResponses.push_back(response);
        }
        unlist();
        return;
    }
    // Failed with retries left: again under the same id and priority.
    if (!mShuttingDown.load())
    {
        auto* retry = makeRequest(request->getChannelObject(), request->getType(), request->getUserData(),
                                           request->getData(), static_cast<uint8>(request->getRetryCount() - 1),
                                           request->getID(), request->getPriority(), false);
        std::lock_guard<std::mutex> guard(mIncomingLock);
        mIncoming.push_back(retry);
    }
    unlist();
    freeResponse(response);
}

void DefaultWorkQueueBase::processResponses()
{
    takeIncoming();
    const auto start = std::chrono::steady_clock::now();
    for (;;)
    {
        Response* response = nullptr;
        {
            std::lock_guard<std::mutex> guard(mResponseLock);
            if (mResponses.empty())
                break;
            response = mResponses.front();
            mResponses.pop_front();
        }
        requestOf(response)->getChannelObject()->handleResponse(response, this);
        freeResponse(response);
        if (mResponseTimeLimitMS)
        {
            const auto spent = std::chrono::steady_clock::now() - start;
            if (std::chrono::duration_cast<std::chrono::milliseconds>(spent).count() >
                static_cast<long long>(mResponseTimeLimitMS))
                break;
        }
    }
}

template <class Match>
void DefaultWorkQueueBase::abortMatching(const Match& match)
{
    std::vector<WorkQueueRequest*> dropped;
    {
        std::lock_guard<std::mutex> guard(mIncomingLock);
        for (auto it = mIncoming.begin(); it != mIncoming.end();)
        {
            if (match(**it))
            {
                dropped.push_back(*it);
                it = mIncoming.erase(it);
            }
            else
                ++it;
        }
    }
    for (WorkQueueRequest* request : dropped)
        destroyRequest(request);
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        for (WorkQueueRequest* request : mWaiting)
            if (match(*request))
                request->abortRequest();
    }
    {
        std::lock_guard<std::mutex> guard(mProcessingLock);
        for (WorkQueueRequest* request : mProcessing)
            if (match(*request))
                request->abortRequest();
    }
    std::lock_guard<std::mutex> guard(mResponseLock);
    for (Response* response : mResponses)
        if (match(*requestOf(response)))
            response->abortRequest();
}

void DefaultWorkQueueBase::abortRequest(RequestID id)
{
    abortMatching([id](const WorkQueueRequest& request) { return request.getID() == id; });
}

void DefaultWorkQueueBase::abortRequestsByChannel(const WorkQueueChannelPtr& channel)
{
    abortMatching([&channel](const WorkQueueRequest& request) { return request.getChannelObject() == channel; });
}

void DefaultWorkQueueBase::abortRequestsByChannel(uint16 channel)
{
    abortRequestsByChannel(getNumberedChannel(channel));
}

void DefaultWorkQueueBase::abortAllRequests()
{
    abortMatching([](const WorkQueueRequest&) { return true; });
}

template <class Match>
std::vector<WorkQueueRequest*> DefaultWorkQueueBase::takePending(const Match& match)
{
    std::vector<WorkQueueRequest*> taken;
    auto take = [&](RequestList& list) {
        for (auto it = list.begin(); it != list.end();)
        {
            if (match(**it))
            {
                taken.push_back(*it);
                it = list.erase(it);
            }
            else
                ++it;
        }
    };
    {
        std::lock_guard<std::mutex> guard(mIncomingLock);
        take(mIncoming);
    }
    std::lock_guard<std::mutex> guard(mWaitingLock);
    take(mWaiting);
    return taken;
}

bool DefaultWorkQueueBase::abortPendingRequest(RequestID id)
{
    std::vector<WorkQueueRequest*> taken =
        takePending([id](const WorkQueueRequest& request) { return request.getID() == id; });
    for (WorkQueueRequest* request : taken)
        destroyRequest(request);
    return !taken.empty();
}

void DefaultWorkQueueBase::abortPendingRequestsByChannel(uint16 channel)
{
    const WorkQueueChannelPtr object = getNumberedChannel(channel);
    for (WorkQueueRequest* request :
         takePending([&object](const WorkQueueRequest& request) { return request.getChannelObject() == object; }))
        destroyRequest(request);
}

void DefaultWorkQueueBase::completeRequestNow(RequestID id)
{
    std::vector<WorkQueueRequest*> taken =
        takePending([id](const WorkQueueRequest& request) { return request.getID() == id; });
    for (WorkQueueRequest* request : taken)
    {
        // Handled here as a synchronous request.
        auto* now = makeRequest(request->getChannelObject(), request->getType(), request->getUserData(),
                                         request->getData(), request->getRetryCount(), request->getID(),
                                         request->getPriority(), true);
        if (request->getAborted())
            now->abortRequest();
        destroyRequest(request);
        processRequest(now);
    }
}

std::size_t DefaultWorkQueueBase::getRequestCount() const
{
    // Every request made and not yet freed: incoming, waiting, being processed or
    // answered. Counted at making and freeing, so no move between lists is missed.
    return mLiveRequests.load();
}

int DefaultWorkQueueBase::waitForAllRequests()
{
    for (;;)
    {
        processResponses();
        if (getRequestCount() == 0)
            return 0;
        std::this_thread::yield();
    }
}

void DefaultWorkQueueBase::removeChannel(const WorkQueueChannelPtr&)
{
    waitForAllRequests();
}
} // namespace Ext
} // namespace Ogre
