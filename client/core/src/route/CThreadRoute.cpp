#include "client/core/route/CThreadRoute.h"

#include "client/core/route/CGuard.h"
#include "client/core/route/IThreadRouteTimer.h"
#include "client/core/route/LinkErrorFile.h"
#include "platform/time/Clock.h"
#include "platform/wait/WaitSet.h"
#include "tessel/logicthread/IEventSink.h"

#include <cerrno>
#include <chrono>
#include <system_error>

namespace
{
std::uint32_t tick32()
{
    return static_cast<std::uint32_t>(Platform::Clock::tickMs());
}
} // namespace

CThreadRoute::CThreadRoute() = default;

CThreadRoute::~CThreadRoute()
{
    stop(3000);
    CGuard guard(&m_eventLock);
    for (int i = 0; i < m_userEventCount; ++i)
        m_userEvents[i] = UserEvent{};
    m_userEventCount = 0;
}

bool CThreadRoute::threadAlive() const
{
    return m_threadAlive.load();
}

int CThreadRoute::start()
{
    if (m_thread.joinable())
    {
        LinkErrorFile::write("Thread Route Start failed!!! NULL!=thread handle");
        return 1;
    }
    try
    {
        m_threadAlive = true;
        m_thread = std::thread(&CThreadRoute::threadMain, this);
    }
    catch (const std::system_error& e)
    {
        m_threadAlive = false;
        LinkErrorFile::write("Thread Route Start failed!!! _beginthreadex() error code(%d)", e.code().value());
        return 0;
    }
    m_stopped = 0;
    return 1;
}

void CThreadRoute::stop(std::uint32_t timeoutMs)
{
    {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        m_suspendCount = 0;
    }
    m_suspendCv.notify_all();
    if (!m_thread.joinable())
    {
        m_stopped = 1;
        return;
    }
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        // Asked from one of its own callbacks: it ends once that returns.
        m_ctrlFlags |= CtrlStop;
        m_control.set();
        m_thread.detach();
        m_stopped = 1;
        return;
    }
    if (!triggerCtrlEvent(CtrlStop, timeoutMs))
        LinkErrorFile::write("线程路由未在%d毫秒内结束,等待其回调返回", static_cast<int>(timeoutMs));
    // A thread that did not answer in time is still inside a callback (whose waits are
    // bounded and watch isStopRequested); it is waited for, since the route's memory
    // must outlive it.
    m_thread.join();
    {
        CGuard guard(&m_eventLock);
        m_ctrlFlags = 0;
    }
    m_stopped = 1;
}

int CThreadRoute::triggerCtrlEvent(std::uint32_t bit, std::uint32_t timeoutMs)
{
    if (!m_control.isValid() || !threadAlive())
        return 1;
    {
        CGuard guard(&m_eventLock);
        m_ctrlFlags |= bit;
    }
    m_control.set();
    std::unique_lock<std::mutex> lock(m_ackMutex);
    bool answered = m_ackCv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return (m_ctrlFlags.load() & bit) == 0 || !threadAlive(); });
    if (!answered)
    {
        lock.unlock();
        LinkErrorFile::write("清除事件(%d:%d)标志位失败!", static_cast<int>(bit), static_cast<int>(timeoutMs));
        return 0;
    }
    return 1;
}

void CThreadRoute::acknowledge(std::uint32_t bits)
{
    {
        CGuard guard(&m_eventLock);
        std::lock_guard<std::mutex> lock(m_ackMutex);
        m_ctrlFlags &= ~bits;
    }
    m_ackCv.notify_all();
}

int CThreadRoute::addEvent(Tessel::IEventSink* sink, std::int32_t* outId)
{
    if (outId)
        *outId = 0;
    std::int32_t id = 0;
    {
        CGuard guard(&m_eventLock);
        if (m_userEventCount >= MaxUserEvents)
        {
            LinkErrorFile::write("Thread Route AddEvent, nUserEventCount error!");
            return 0;
        }
        auto event = std::make_unique<Platform::SocketEvent>();
        if (!event->isValid())
        {
            LinkErrorFile::write("Thread Route AddEvent, Create event failed!");
            return 0;
        }
        id = ++m_lastId;
        UserEvent& slot = m_userEvents[m_userEventCount++];
        slot.id = id;
        slot.event = std::move(event);
        slot.sink = sink;
    }
    if (!triggerCtrlEvent(CtrlEventsChanged, 3000))
    {
        removeEvent(id);
        LinkErrorFile::write("Thread Route AddEvent, TriggerCtrlEvent failed!");
        return 0;
    }
    if (outId)
        *outId = id;
    return 1;
}

Platform::SocketEvent* CThreadRoute::getEventHandle(std::int32_t id)
{
    CGuard guard(&m_eventLock);
    for (int i = 0; i < m_userEventCount; ++i)
        if (m_userEvents[i].id == id)
            return m_userEvents[i].event.get();
    return nullptr;
}

int CThreadRoute::removeEvent(std::int32_t id)
{
    std::unique_ptr<Platform::SocketEvent> removed;
    {
        CGuard guard(&m_eventLock);
        for (int i = 0; i < m_userEventCount; ++i)
        {
            if (m_userEvents[i].id != id)
                continue;
            if (m_userEvents[i].sink)
                m_userEvents[i].sink->onRemoved(id);
            removed = std::move(m_userEvents[i].event);
            for (int j = i; j + 1 < m_userEventCount; ++j)
                m_userEvents[j] = std::move(m_userEvents[j + 1]);
            m_userEvents[--m_userEventCount] = UserEvent{};
            break;
        }
    }
    // The event is closed only once the thread waits on the new set.
    int result = triggerCtrlEvent(CtrlEventsChanged, 3000);
    return result;
}

int CThreadRoute::getUserEventCount()
{
    CGuard guard(&m_eventLock);
    return m_userEventCount;
}

std::thread::id CThreadRoute::getThreadHandle() const
{
    return m_thread.get_id();
}

int CThreadRoute::suspend()
{
    if (!m_thread.joinable() || m_stopped)
        return 0;
    std::lock_guard<std::mutex> lock(m_suspendMutex);
    return m_suspendCount++;
}

int CThreadRoute::resume()
{
    if (!m_thread.joinable() || m_stopped)
        return 0;
    int previous;
    {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        previous = m_suspendCount;
        if (m_suspendCount > 0)
            --m_suspendCount;
    }
    m_suspendCv.notify_all();
    return previous;
}

void CThreadRoute::insertTimer(std::list<Timer>::iterator from, const Timer& t)
{
    auto it = from;
    while (it != m_timers.end() && static_cast<std::int32_t>(it->due - t.due) <= 0)
        ++it;
    m_timers.insert(it, t);
}

int CThreadRoute::addTimer(IThreadRouteTimer* callback, std::int32_t id, std::uint32_t intervalMs,
                           std::uint32_t userValue)
{
    {
        CGuard guard(&m_timerLock);
        insertTimer(m_timers.begin(), Timer{id, callback, userValue, tick32() + intervalMs, intervalMs, 0});
    }
    {
        CGuard guard(&m_eventLock);
        m_ctrlFlags |= CtrlTimersChanged;
    }
    m_control.set();
    return 1;
}

int CThreadRoute::removeTimer(IThreadRouteTimer* callback, std::int32_t id)
{
    CGuard guard(&m_timerLock);
    m_timers.remove_if([&](const Timer& t) { return t.callback == callback && t.id == id; });
    if (m_running && m_running->callback == callback && m_running->id == id)
        m_runningRemoved = true;
    return 1;
}

int CThreadRoute::runTimers()
{
    CGuard guard(&m_timerLock);
    const std::uint32_t walk = ++m_timerWalk;
    for (;;)
    {
        // The list is ordered by due time; a timer re-armed in this walk (interval 0) waits for the next.
        auto it = m_timers.begin();
        while (it != m_timers.end() && it->walk == walk)
            ++it;
        if (it == m_timers.end() || static_cast<std::int32_t>(it->due - tick32()) > 0)
            break;
        // Taken out before the call, so the callback may add or remove timers.
        Timer t = *it;
        m_timers.erase(it);
        m_running = &t;
        m_runningRemoved = false;
        int r = t.callback ? t.callback->onRouteTimer(t.id, t.userValue) : -1;
        m_running = nullptr;
        if (r != -1 && !m_runningRemoved)
        {
            t.due = tick32() + t.interval;
            t.walk = walk;
            insertTimer(m_timers.begin(), t);
        }
    }
    if (m_timers.empty())
        return -1;
    std::int32_t wait = static_cast<std::int32_t>(m_timers.front().due - tick32());
    return wait < 0 ? 0 : wait;
}

void CThreadRoute::release()
{
    stop(3000);
    delete this;
}

void CThreadRoute::threadMain()
{
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(m_suspendMutex);
            m_suspendCv.wait(lock, [&] { return m_suspendCount == 0; });
        }
        int waitMs = runTimers();

        Platform::SocketEvent* handles[MaxUserEvents + 1];
        std::int32_t ids[MaxUserEvents + 1];
        int count = 0;
        {
            CGuard guard(&m_eventLock);
            handles[count] = &m_control;
            ids[count++] = 0;
            for (int i = 0; i < m_userEventCount; ++i)
            {
                handles[count] = m_userEvents[i].event.get();
                ids[count++] = m_userEvents[i].id;
            }
        }
        int r = Platform::SocketEvent::waitAny(handles, count, waitMs);
        if (r == Platform::WaitSet::Timeout)
        {
            runTimers();
            continue;
        }
        if (r == Platform::WaitSet::Failed)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (r >= 1)
        {
            // Called without the lock; a removal waits for this call to return.
            Tessel::IEventSink* sink = nullptr;
            {
                CGuard guard(&m_eventLock);
                for (int i = 0; i < m_userEventCount; ++i)
                    if (m_userEvents[i].id == ids[r])
                        sink = m_userEvents[i].sink;
            }
            if (sink)
                sink->onEvent(ids[r]);
            continue;
        }
        const std::uint32_t flags = m_ctrlFlags.load();
        if (flags & CtrlStop)
            break;
        if (flags & CtrlTimersChanged)
        {
            acknowledge(CtrlTimersChanged);
            runTimers();
        }
        if (flags & CtrlEventsChanged)
            acknowledge(CtrlEventsChanged);
    }
    m_threadAlive = false;
    acknowledge(CtrlStop);
}
