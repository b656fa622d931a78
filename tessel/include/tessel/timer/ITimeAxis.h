#pragma once
#include <cstdint>

namespace Tessel
{
class ITimerSink;

// The timer service: callbacks to an ITimerSink after an interval, a number of
// times. Timers are identified by (id, sink). All calls on the thread that
// runs update.
class ITimeAxis
{
public:
    // The repeat count the client passes for a timer that runs until killed.
    static constexpr std::int32_t Forever = 0x7FFFFFFF;

    virtual ~ITimeAxis() = default;
    // Starts the logic thread; with the waitable timer, update runs there every 32 ms.
    virtual bool start(bool useWaitableTimer) = 0;
    virtual void stop() = 0;
    // False for a null sink, a 0 ms interval, or (id, sink) already pending in
    // the wheel the interval selects. repeat <= 1 fires once.
    virtual bool setTimer(std::uint32_t id, ITimerSink* sink, std::uint32_t interval, const char* name,
                          std::int32_t repeat) = 0;
    virtual void killTimer(std::uint32_t id, ITimerSink* sink) = 0;
    // Fires every timer that is due.
    virtual void update() = 0;
};
} // namespace Tessel
