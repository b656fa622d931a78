#pragma once
#include "engine/core/netfs/AtomCounterFileCallback.h"

namespace Ogre
{
class NetFileSystemWorkQueue;

// Reports each touched file of one held request to the work queue, then counts down.
class NetFileSystemWorkQueueFileCallback : public AtomCounterFileCallback
{
public:
    NetFileSystemWorkQueueFileCallback(const Counter& counter, NetFileSystemWorkQueue* queue);

    void onSuccess(const TOgreName& name, void* userData) override;
    void onFailed(const TOgreName& name, void* userData) override;
    void onCanceled(const TOgreName& name, void* userData) override;

private:
    NetFileSystemWorkQueue* mQueue;
};
} // namespace Ogre
