#include "engine/render/workqueue/WorkQueueRequest.h"

namespace Ogre
{
namespace Ext
{
WorkQueueRequest::WorkQueueRequest(const WorkQueueChannelPtr& channel, uint16 requestType, void* userData,
                                   const Any& data, uint8 retryCount, WorkQueue::RequestID id, uint16 priority,
                                   bool synchronous)
    : WorkQueue::Request(channel->getNumber(), requestType, data, retryCount, id)
    , mChannelObject(channel)
    , mUserData(userData)
    , mPriority(priority)
    , mSynchronous(synchronous)
{
}

bool WorkQueueRequest::markProcessed()
{
    if (mProcessed)
        return false;
    mProcessed = true;
    return true;
}
} // namespace Ext
} // namespace Ogre
