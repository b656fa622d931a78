#pragma once
#include "engine/render/workqueue/WorkQueueChannel.h"

#include <mutex>

namespace Ogre
{
namespace Ext
{
// A request of the engine's work queue: OGRE's request (what handlers see) with its
// channel, the caller's user data and its priority (smaller first). Held under its own
// lock while it is processed. OGRE's request has no virtual destructor: the queue
// deletes it as this type and never lets OGRE's response delete it.
class WorkQueueRequest : public WorkQueue::Request
{
public:
    WorkQueueRequest(const WorkQueueChannelPtr& channel, uint16 requestType, void* userData, const Any& data,
                     uint8 retryCount, WorkQueue::RequestID id, uint16 priority, bool synchronous);

    const WorkQueueChannelPtr& getChannelObject() const { return mChannelObject; }
    void* getUserData() const { return mUserData; }
    uint16 getPriority() const { return mPriority; }
    bool isSynchronous() const { return mSynchronous; }

    // Marks the request processed; false when it was already.
    bool markProcessed();
    std::mutex& getLock() { return mLock; }

private:
    WorkQueueChannelPtr mChannelObject;
    void* mUserData;
    uint16 mPriority;
    bool mSynchronous;
    bool mProcessed = false;
    std::mutex mLock;
};
} // namespace Ext
} // namespace Ogre
