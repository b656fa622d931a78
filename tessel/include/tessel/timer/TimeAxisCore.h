#pragma once
#include "tessel/timer/CTimerSink.h"
#include "tessel/timer/ITimeAxis.h"
#include "tessel/timer/TimerWheel.h"

#include <memory>

namespace Platform
{
class WaitTimer;
}

namespace Tessel
{
class ILogicThread;

// The time axis on two wheels: a fine one of 1000 one-millisecond slots for
// intervals up to 999 ms and a coarse one of 128 ms slots spanning spanMs.
class TimeAxisCore : public ITimeAxis
{
public:
    static constexpr std::uint32_t FineSlots = 1000;
    static constexpr std::uint32_t CoarseShift = 7;
    static constexpr int WaitableTimerPeriodMs = 32;

    // tick: the millisecond tick source (default: the system tick count);
    // logicThread: the thread start() uses (default: the process-wide one).
    TimeAxisCore(std::uint32_t spanMs, TickSource tick, ILogicThread* logicThread);
    ~TimeAxisCore() override;

    bool start(bool useWaitableTimer) override;
    void stop() override;
    bool setTimer(std::uint32_t id, ITimerSink* sink, std::uint32_t interval, const char* name,
                  std::int32_t repeat) override;
    void killTimer(std::uint32_t id, ITimerSink* sink) override;
    void update() override;

    // Timers still pending in both wheels.
    std::size_t pendingCount() const { return m_fine.pendingCount() + m_coarse.pendingCount(); }

private:
    TickSource m_tick;
    TimerWheel m_fine;
    TimerWheel m_coarse;
    CTimerSink m_timerSink;
    std::shared_ptr<Platform::WaitTimer> m_waitableTimer;
    ILogicThread* m_logicThread;
    bool m_updating = false;
};
} // namespace Tessel
