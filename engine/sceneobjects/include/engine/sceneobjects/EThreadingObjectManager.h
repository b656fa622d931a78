#pragma once
#include "engine/core/netfs/FileRequestHandler.h"
#include "engine/render/workqueue/WorkQueueChannel.h"
#include "engine/sceneobjects/EObject.h"

#include <OgreFrameListener.h>
#include <OgreWorkQueue.h>

#include <list>

namespace Ogre
{
namespace Ext
{
class DefaultWorkQueueBase;
class Root;
} // namespace Ext

// Connects the scene-object trees to the work queue: the per-frame list of tree loads and
// releases, the background steps on the workers and their responses on the main thread.
class EThreadingObjectManager : public FileRequestHandler, public WorkQueue::ResponseHandler, public FrameListener
{
public:
    enum Operation : std::uint32_t
    {
        OP_LOAD = 0,
        OP_DESTROY = 1,
    };
    enum RequestKind : std::uint16_t
    {
        KIND_LOAD = 1,
        KIND_DESTROY = 2,
    };

    // One pending tree operation of this frame.
    struct ConfirmInfo
    {
        EObject* root;
        EObject* object;
        Operation operation;
        std::uint16_t priority;
    };

    // The data of one work-queue request.
    struct Request
    {
        // Keeps the flags word readable after the object is gone.
        EObject::FlagsRef flags;
        EObject* object = nullptr;
        EObject::ResultDeleter resultDeleter = nullptr;
        std::uint64_t requestId = 0;
        std::uint16_t kind = 0;
        Any requestData;
        Any resultData;
    };

    // The frame listener goes to the root when one is given.
    explicit EThreadingObjectManager(Ext::DefaultWorkQueueBase& queue, Ext::Root* root = nullptr);
    ~EThreadingObjectManager() override;
    static EThreadingObjectManager* getSingletonPtr() { return msSingleton; }

    void shutdown();

    void queueEntry(const ConfirmInfo& entry) { mPending.push_back(entry); }
    void removeEntries(EObject* object, Operation operation);
    const std::list<ConfirmInfo>& getPending() const { return mPending; }
    EObject* getCurrentRoot() const { return mCurrentRoot; }

    // Queues one request of the object; the work queue's id, 0 when it was refused.
    std::uint64_t addRequest(EObject* object, RequestKind kind, const Any& requestData, std::uint16_t priority);

    bool canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override;
    bool canHandleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;
    void handleResponse(const WorkQueue::Response* response, const WorkQueue* queue) override;
    void collectFiles(const WorkQueue::Request* request, std::vector<TOgreName>& files, WorkQueue* queue,
                      bool& release) override;

    bool frameStarted(const FrameEvent& event) override;

private:
    static EThreadingObjectManager* msSingleton;

    std::list<ConfirmInfo> mPending;
    Ext::DefaultWorkQueueBase* mQueue;
    Ext::Root* mRoot;
    Ext::WorkQueueChannelPtr mChannel;
    EObject* mCurrentRoot = nullptr;
};
} // namespace Ogre
