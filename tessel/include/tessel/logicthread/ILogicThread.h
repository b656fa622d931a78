#pragma once
#include "tessel/logicthread/IEventSink.h"

#include <cstdint>
#include <memory>

namespace Platform
{
class WaitHandle;
}

namespace Tessel
{
// A worker thread that waits on registered handles and runs their sinks.
class ILogicThread
{
public:
    using Hook = void (*)(std::uintptr_t word);

    virtual ~ILogicThread() = default;
    // Registers a handle (shared with the worker until it drops it at a rebuild).
    virtual bool addEvent(std::shared_ptr<Platform::WaitHandle> handle, IEventSink* sink) = 0;
    virtual bool removeEvent(const Platform::WaitHandle* handle) = 0;
    virtual bool isRunning() = 0;
    virtual bool start() = 0;
    // Asks the worker to end; with wait, joins it (waiting past timeoutMs if
    // it must: a thread cannot be killed safely here). Negative: no limit.
    virtual bool stop(bool wait, std::int32_t timeoutMs) = 0;
    virtual bool pause() = 0;
    virtual bool shutdown() = 0;
    virtual bool resume() = 0;
    virtual bool isPaused() = 0;
    virtual void setDispatchHook(Hook hook, std::uintptr_t word) = 0;
    virtual void setLoopHook(Hook hook, std::uintptr_t word) = 0;
};
} // namespace Tessel
