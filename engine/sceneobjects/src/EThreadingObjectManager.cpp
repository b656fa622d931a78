#include "engine/sceneobjects/EThreadingObjectManager.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/thread/MainThread.h"
#include "engine/render/root/Root.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include <exception>
#include <mutex>

namespace Ogre
{
EThreadingObjectManager* EThreadingObjectManager::msSingleton = nullptr;

namespace
{
const EThreadingObjectManager::Request* requestOf(const WorkQueue::Request* request)
{
    return any_cast<EThreadingObjectManager::Request>(&request->getData());
}
} // namespace

EThreadingObjectManager::EThreadingObjectManager(Ext::DefaultWorkQueueBase& queue, Ext::Root* root)
    : mQueue(&queue), mRoot(root)
{
    msSingleton = this;
    mChannel = mQueue->createChannel();
    mChannel->setRequestHandler(this);
    mChannel->setResponseHandler(this);
    if (mRoot)
        mRoot->addFrameListener(this, "EThreadingObjectManager::initialise");
}

EThreadingObjectManager::~EThreadingObjectManager()
{
    shutdown();
    mPending.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

void EThreadingObjectManager::shutdown()
{
    if (mChannel)
    {
        mQueue->removeChannel(mChannel);
        mChannel->setRequestHandler(nullptr);
        mChannel->setResponseHandler(nullptr);
        mChannel.reset();
    }
    if (mRoot)
    {
        mRoot->removeFrameListener(this);
        mRoot = nullptr;
    }
}

void EThreadingObjectManager::removeEntries(EObject* object, Operation operation)
{
    mPending.remove_if(
        [object, operation](const ConfirmInfo& entry) { return entry.object == object && entry.operation == operation; });
}

std::uint64_t EThreadingObjectManager::addRequest(EObject* object, RequestKind kind, const Any& requestData,
                                                  std::uint16_t priority)
{
    if (!mChannel)
        return 0;
    Request request;
    request.flags = object->getFlagsRef();
    request.object = object;
    request.resultDeleter = object->getResultDeleter();
    request.kind = kind;
    request.requestData = requestData;
    return mQueue->addRequest(mChannel, kind, mCurrentRoot, Any(request), 0, priority, false, 0);
}

bool EThreadingObjectManager::canHandleRequest(const WorkQueue::Request* request, const WorkQueue*)
{
    return !request->getAborted();
}

WorkQueue::Response* EThreadingObjectManager::handleRequest(const WorkQueue::Request* request, const WorkQueue*)
{
    const Request* data = requestOf(request);
    if (!data)
        return OGRE_NEW WorkQueue::Response(request, false, Any(), "not a scene object request");
    Request answer = *data;
    answer.requestId = request->getID();
    if (request->getAborted())
        return OGRE_NEW WorkQueue::Response(request, true, Any(answer));
    // Destroying touches what the main thread made: the response does it.
    if (answer.kind != KIND_LOAD)
        return OGRE_NEW WorkQueue::Response(request, true, Any(answer));
    try
    {
        if (!(answer.flags->load() & EObject::Released))
        {
            std::lock_guard<std::recursive_mutex> hold(answer.object->getLock());
            answer.object->loadInBackground(answer.requestData, answer.resultData);
        }
    }
    catch (const std::exception& error)
    {
        // The object's name was written on the main thread before the request went out.
        engineLog(ENGINE_LOG_ERROR, "EThreadingObjectManager: loading \"" + answer.object->getName().toString() +
                                        "\" failed: " + error.what());
        answer.resultData.reset();
        return OGRE_NEW WorkQueue::Response(request, false, Any(answer), error.what());
    }
    catch (...)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "EThreadingObjectManager: loading \"" + answer.object->getName().toString() + "\" failed");
        answer.resultData.reset();
        return OGRE_NEW WorkQueue::Response(request, false, Any(answer), "unknown failure");
    }
    return OGRE_NEW WorkQueue::Response(request, true, Any(answer));
}

bool EThreadingObjectManager::canHandleResponse(const WorkQueue::Response* response, const WorkQueue*)
{
    return !response->getRequest()->getAborted();
}

void EThreadingObjectManager::handleResponse(const WorkQueue::Response* response, const WorkQueue*)
{
    const Request* data = any_cast<Request>(&response->getData());
    if (!data)
        return;
    Request request = *data;
    if (request.kind == KIND_LOAD)
    {
        if (request.flags->load() & EObject::Released)
        {
            if (request.resultDeleter)
                request.resultDeleter(&request.resultData);
            return;
        }
        // A failed step counts as a load without result data, so the tree still finishes.
        if (!response->succeeded())
            request.resultData.reset();
        request.object->onLoadResponse(request.requestId, request.requestData, request.resultData);
        return;
    }
    if (request.kind == KIND_DESTROY)
    {
        Ext::MainThread::require("EThreadingObjectManager: destroying a scene object");
        request.object->destroyInstance();
        if (!OgreObject::destroyObject(request.object))
            delete request.object;
    }
}

void EThreadingObjectManager::collectFiles(const WorkQueue::Request* request, std::vector<TOgreName>& files,
                                           WorkQueue*, bool& release)
{
    const Request* data = requestOf(request);
    if (!data)
        return;
    if (data->kind == KIND_DESTROY)
    {
        release = true;
        return;
    }
    data->object->collectRequestResourcesTree(files);
}

bool EThreadingObjectManager::frameStarted(const FrameEvent&)
{
    if (mPending.empty())
        return true;
    // Entries added while these run wait for the next frame.
    std::list<ConfirmInfo> entries;
    entries.swap(mPending);
    for (const ConfirmInfo& entry : entries)
    {
        mCurrentRoot = entry.root;
        if (entry.operation == OP_LOAD)
        {
            entry.object->loadTreeAsync(entry.priority);
            entry.object->setQueuedForLoad(false);
        }
        else
        {
            entry.object->destroyTreeInBackground(entry.priority);
        }
        mCurrentRoot = nullptr;
    }
    return true;
}
} // namespace Ogre
