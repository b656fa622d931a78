#pragma once
#include "engine/render/workqueue/DefaultWorkQueueBase.h"

#include <condition_variable>
#include <thread>
#include <vector>

namespace Ogre
{
namespace Ext
{
// The engine's work queue with its worker threads: each waits until a request is
// waiting (and the queue is not paused), then takes the first one.
class DefaultWorkQueue : public DefaultWorkQueueBase
{
public:
    explicit DefaultWorkQueue(const String& name = BLANKSTRING);
    // Shuts the workers down.
    ~DefaultWorkQueue() override;

    // Starts getWorkerThreadCount workers; a running queue is restarted when asked.
    void startup(bool forceRestart = true) override;
    // Stops taking requests, ends the workers and frees what is left.
    void shutdown() override;
    bool isRunning() const { return !mWorkers.empty(); }

    void setPaused(bool pause) override;

protected:
    void notifyWorkers() override;

private:
    void threadMain();

    std::condition_variable mWorkAvailable;
    std::vector<std::thread> mWorkers;
};
} // namespace Ext
} // namespace Ogre
