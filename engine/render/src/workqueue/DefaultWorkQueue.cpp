#include "engine/render/workqueue/DefaultWorkQueue.h"

namespace Ogre
{
namespace Ext
{
DefaultWorkQueue::DefaultWorkQueue(const String& name) : DefaultWorkQueueBase(name) {}

DefaultWorkQueue::~DefaultWorkQueue()
{
    shutdown();
}

void DefaultWorkQueue::startup(bool forceRestart)
{
    if (isRunning())
    {
        if (!forceRestart)
            return;
        shutdown();
    }
    mShuttingDown.store(false);
    for (std::size_t i = 0; i < mWorkerThreadCount; ++i)
        mWorkers.emplace_back(&DefaultWorkQueue::threadMain, this);
}

void DefaultWorkQueue::shutdown()
{
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        mShuttingDown.store(true);
    }
    mWorkAvailable.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
    mWorkers.clear();
    clearAll();
}

void DefaultWorkQueue::setPaused(bool pause)
{
    DefaultWorkQueueBase::setPaused(pause);
    if (!pause)
        notifyWorkers();
}

void DefaultWorkQueue::notifyWorkers()
{
    // Under the lock the workers wait with, so no wake-up falls between test and wait.
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
    }
    mWorkAvailable.notify_all();
}

void DefaultWorkQueue::threadMain()
{
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(mWaitingLock);
            mWorkAvailable.wait(lock, [this] { return isShuttingDown() || (!isPaused() && hasWaitingRequests()); });
            if (isShuttingDown())
                return;
        }
        _processNextRequest();
    }
}
} // namespace Ext
} // namespace Ogre
