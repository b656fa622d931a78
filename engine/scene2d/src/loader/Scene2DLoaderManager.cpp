#include "engine/scene2d/loader/Scene2DLoaderManager.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/workqueue/DefaultWorkQueueBase.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreException.h>

#include <algorithm>

namespace Ogre
{
namespace
{
// Values the queue's add operation takes as they are.
const std::uint8_t RETRY_COUNT = 10;

Scene2DLoaderManager::Request* recordOf(const WorkQueue::Request* request)
{
    return any_cast<Scene2DLoaderManager::Request*>(request->getData());
}
} // namespace

Scene2DLoaderManager::Scene2DLoaderManager(Ext::DefaultWorkQueueBase& queue) : mQueue(queue)
{
    mChannel = mQueue.createChannel();
    mChannel->setRequestHandler(this);
    mChannel->setResponseHandler(this);
}

Scene2DLoaderManager::~Scene2DLoaderManager()
{
    // Waits for what the workers hold; their responses delete their records.
    mQueue.removeChannel(mChannel);
    mChannel->setRequestHandler(nullptr);
    mChannel->setResponseHandler(nullptr);
    mChannel.reset();
    for (Request* record : mPending)
        delete record;
    mPending.clear();
}

void Scene2DLoaderManager::requestLoad(Scene2DObjectNode* node)
{
    // The resource list comes from the node's preload data here, on the main thread.
    node->preload(false);
    submit(node, REQUEST_LOAD);
}

void Scene2DLoaderManager::requestUnload(Scene2DObjectNode* node)
{
    submit(node, REQUEST_UNLOAD);
}

void Scene2DLoaderManager::submit(Scene2DObjectNode* node, RequestType type)
{
    auto* record = new Request();
    record->node = node;
    if (IScene2D* scene = node->getScene())
        record->sceneName = scene->getName();
    record->id = mQueue.nextRequestId();
    mPending.push_back(record);
    const WorkQueue::RequestID id =
        mQueue.addRequest(mChannel, type, node, Any(record), RETRY_COUNT, 0, false, record->id);
    if (id == 0)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] the work queue took no request for a scene object");
        forget(record);
    }
}

void Scene2DLoaderManager::cancelRequests(IScene2D* scene)
{
    if (!scene)
        return;
    const std::vector<Request*> pending = mPending;
    for (Request* record : pending)
    {
        if (record->sceneName != scene->getName())
            continue;
        {
            // Once this lock is had no worker is inside the node, and none will enter.
            std::lock_guard<std::mutex> guard(record->lock);
            record->cancelled = true;
        }
        // A request no worker took is dropped without an answer: its record goes now.
        if (mQueue.abortPendingRequest(record->id))
        {
            forget(record);
            continue;
        }
        // One a worker holds or has answered still answers, marked aborted.
        mQueue.abortRequest(record->id);
    }
}

void Scene2DLoaderManager::forget(Request* record)
{
    mPending.erase(std::remove(mPending.begin(), mPending.end(), record), mPending.end());
    delete record;
}

// Aborted requests are taken too: their answer is what frees their record.
bool Scene2DLoaderManager::canHandleRequest(const WorkQueue::Request*, const WorkQueue*)
{
    return true;
}

WorkQueue::Response* Scene2DLoaderManager::handleRequest(const WorkQueue::Request* request, const WorkQueue*)
{
    Request* record = recordOf(request);
    std::lock_guard<std::mutex> guard(record->lock);
    // A retry starts afresh.
    record->failed = false;
    record->message.clear();
    if (request->getAborted() || record->cancelled)
    {
        record->failed = true;
        record->message = "Aborted";
        return OGRE_NEW WorkQueue::Response(request, true, Any(record));
    }
    try
    {
        Scene2DObjectNode* node = record->node;
        // Nothing here makes or frees a GL object: the response does that on the main thread.
        if (request->getType() == REQUEST_LOAD)
            record->skipped = !node->loadResources(false);
        else
            record->skipped = node->isActive();
    }
    catch (const Exception& error)
    {
        record->failed = true;
        record->message = error.getDescription();
        return OGRE_NEW WorkQueue::Response(request, false, Any(record), record->message);
    }
    return OGRE_NEW WorkQueue::Response(request, true, Any(record));
}

bool Scene2DLoaderManager::canHandleResponse(const WorkQueue::Response*, const WorkQueue*)
{
    return true;
}

void Scene2DLoaderManager::handleResponse(const WorkQueue::Response* response, const WorkQueue*)
{
    const WorkQueue::Request* request = response->getRequest();
    Request* record = recordOf(request);
    if (!request->getAborted() && !record->cancelled && response->succeeded() && !record->failed && !record->skipped)
    {
        Scene2DObjectNode* node = record->node;
        try
        {
            if (request->getType() == REQUEST_LOAD)
                node->createObject();
            else if (!node->isActive() && (!node->getObject() || node->unloadObject(false)))
                node->releaseResources();
        }
        catch (const Exception& error)
        {
            engineLog(ENGINE_LOG_ERROR, "[2D] a scene object failed to load: " + error.getDescription());
        }
    }
    if (record->failed && record->message != "Aborted")
        engineLog(ENGINE_LOG_ERROR, "[2D] a scene object request failed: " + record->message);
    forget(record);
}
} // namespace Ogre
