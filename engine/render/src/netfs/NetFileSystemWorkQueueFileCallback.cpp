#include "engine/render/netfs/NetFileSystemWorkQueueFileCallback.h"

#include "engine/render/netfs/NetFileSystemWorkQueue.h"

namespace Ogre
{
NetFileSystemWorkQueueFileCallback::NetFileSystemWorkQueueFileCallback(const Counter& counter,
                                                                       NetFileSystemWorkQueue* queue)
    : AtomCounterFileCallback(counter)
    , mQueue(queue)
{
}

void NetFileSystemWorkQueueFileCallback::onSuccess(const TOgreName& name, void* userData)
{
    mQueue->fileSucceeded(name);
    AtomCounterFileCallback::onSuccess(name, userData);
}

void NetFileSystemWorkQueueFileCallback::onFailed(const TOgreName& name, void* userData)
{
    mQueue->fileFailed(name);
    AtomCounterFileCallback::onFailed(name, userData);
}

void NetFileSystemWorkQueueFileCallback::onCanceled(const TOgreName& name, void* userData)
{
    mQueue->fileCanceled(name);
    AtomCounterFileCallback::onCanceled(name, userData);
}
} // namespace Ogre
