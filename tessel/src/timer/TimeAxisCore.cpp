#include "tessel/timer/TimeAxisCore.h"

#include "platform/time/Clock.h"
#include "platform/wait/WaitTimer.h"
#include "tessel/log/LogMacros.h"
#include "tessel/logicthread/CLogicThread.h"

namespace Tessel
{
namespace
{
TickSource orSystemTick(TickSource tick)
{
    if (tick)
        return tick;
    return [] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); };
}
} // namespace

TimeAxisCore::TimeAxisCore(std::uint32_t spanMs, TickSource tick, ILogicThread* logicThread)
    : m_tick(orSystemTick(std::move(tick))), m_fine(FineSlots, 0, FineSlots, m_tick()),
      m_coarse(spanMs >> CoarseShift, CoarseShift, spanMs, m_tick()), m_logicThread(logicThread)
{
}

TimeAxisCore::~TimeAxisCore()
{
    stop();
}

bool TimeAxisCore::start(bool useWaitableTimer)
{
    ILogicThread* thread = m_logicThread ? m_logicThread : &CLogicThread::instance();
    if (!thread->start())
        return false;
    if (!useWaitableTimer)
        return true;
    if (m_waitableTimer)
        return true;
    m_timerSink.setOwner(this);
    auto timer = std::make_shared<Platform::WaitTimer>();
    if (!timer->isValid() || !timer->arm(0, WaitableTimerPeriodMs))
    {
        FCL_LOG_E("TimeAxis::start cannot create the waitable timer");
        return false;
    }
    m_waitableTimer = timer;
    return thread->addEvent(timer, &m_timerSink);
}

void TimeAxisCore::stop()
{
    if (!m_waitableTimer)
        return;
    ILogicThread* thread = m_logicThread ? m_logicThread : &CLogicThread::instance();
    thread->removeEvent(m_waitableTimer.get());
    m_waitableTimer->disarm();
    m_waitableTimer.reset();
}

bool TimeAxisCore::setTimer(std::uint32_t id, ITimerSink* sink, std::uint32_t interval, const char* name,
                            std::int32_t repeat)
{
    if (!sink)
        return false;
    // A 0 ms timer with repeats left would be met again in the walk that fired it.
    if (interval == 0)
    {
        FCL_LOG_E("TimeAxis::setTimer id %u (%s): an interval of 0 ms is not supported", id,
                  name ? name : "");
        return false;
    }
    TimerWheel& wheel = interval < FineSlots ? m_fine : m_coarse;
    return wheel.add(id, sink, interval, name, repeat, m_tick());
}

void TimeAxisCore::killTimer(std::uint32_t id, ITimerSink* sink)
{
    if (!sink)
        return;
    m_coarse.kill(id, sink);
    m_fine.kill(id, sink);
}

void TimeAxisCore::update()
{
    // A callback that runs update again would walk the slots under the outer walk.
    if (m_updating)
        return;
    m_updating = true;
    m_coarse.advance(m_tick);
    m_fine.advance(m_tick);
    m_updating = false;
}
} // namespace Tessel
