#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/render/workqueue/WorkQueueChannel.h"
#include "engine/scene2d/loader/IScene2DLoaderManager.h"

#include <mutex>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
class DefaultWorkQueueBase;
}

// Loads and unloads the objects of the scenes' layers on the work queue: a worker finds
// the resources' records (nothing there touches GL or OGRE's managers); the main thread
// loads the resources and builds the object when the response comes back, and releases
// them when an unload's response comes back.
class Scene2DLoaderManager : public WorkQueue::RequestHandler,
                             public WorkQueue::ResponseHandler,
                             public IScene2DLoaderManager
{
public:
    enum RequestType : std::uint16_t
    {
        REQUEST_LOAD = 1,
        REQUEST_UNLOAD = 2,
    };

    // One submission; made here, deleted when its response is handled.
    struct Request
    {
        WorkQueue::RequestID id = 0;
        bool failed = false;
        std::string message;
        Scene2DObjectNode* node = nullptr;
        bool skipped = false;
        TOgreName sceneName;
        // Held by the worker while it works on the node; a cancel takes it to be sure
        // no worker is still inside the node when the scene goes.
        std::mutex lock;
        bool cancelled = false;
    };

    explicit Scene2DLoaderManager(Ext::DefaultWorkQueueBase& queue);
    ~Scene2DLoaderManager() override;

    void requestLoad(Scene2DObjectNode* node) override;
    void requestUnload(Scene2DObjectNode* node) override;
    // Aborts the scene's requests and waits for any a worker is running.
    void cancelRequests(IScene2D* scene) override;

    std::size_t getPendingCount() const { return mPending.size(); }

    bool canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    bool canHandleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;
    void handleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;

private:
    void submit(Scene2DObjectNode* node, RequestType type);
    void forget(Request* record);

    Ext::DefaultWorkQueueBase& mQueue;
    Ext::WorkQueueChannelPtr mChannel;
    std::vector<Request*> mPending;
};
} // namespace Ogre
