#pragma once
#include <cstdint>
#include <thread>

namespace Platform
{
class SocketEvent;
}
namespace Tessel
{
class IEventSink;
}
class IThreadRouteTimer;

// A worker thread that sleeps on user events, each registered with a sink,
// and runs interval timers.
class IThreadRoute
{
public:
    virtual int start() = 0;
    virtual void stop(std::uint32_t timeoutMs) = 0;
    virtual bool isRunning() const = 0;
    // Whether stop was asked for: a callback that waits checks it to end early.
    virtual bool isStopRequested() const { return false; }
    // Registers a new auto-reset event whose signal calls sink->onEvent(id) on
    // the route's thread. 1 with *outId set, or 0 (*outId 0).
    virtual int addEvent(Tessel::IEventSink* sink, std::int32_t* outId) = 0;
    virtual Platform::SocketEvent* getEventHandle(std::int32_t id) = 0;
    virtual int removeEvent(std::int32_t id) = 0;
    virtual std::thread::id getThreadHandle() const = 0;
    // Previous suspend count, or 0 when no thread runs.
    virtual int suspend() = 0;
    virtual int resume() = 0;
    virtual int addTimer(IThreadRouteTimer* callback, std::int32_t id, std::uint32_t intervalMs,
                         std::uint32_t userValue) = 0;
    virtual int removeTimer(IThreadRouteTimer* callback, std::int32_t id) = 0;
    // Stops the thread (3000 ms) and frees the route.
    virtual void release() = 0;

protected:
    virtual ~IThreadRoute() = default;
};
