#pragma once
#include "client/core/route/CCriticalSection.h"
#include "client/core/route/IThreadRoute.h"
#include "platform/net/SocketEvent.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class CThreadRoute : public IThreadRoute
{
public:
    static constexpr int MaxUserEvents = 63;
    enum : std::uint32_t
    {
        CtrlStop = 1,
        CtrlEventsChanged = 2,
        CtrlTimersChanged = 4,
    };

    CThreadRoute();
    ~CThreadRoute() override;

    int start() override;
    void stop(std::uint32_t timeoutMs) override;
    bool isRunning() const override { return threadAlive(); }
    bool isStopRequested() const override { return (m_ctrlFlags.load() & CtrlStop) != 0; }
    int addEvent(Tessel::IEventSink* sink, std::int32_t* outId) override;
    Platform::SocketEvent* getEventHandle(std::int32_t id) override;
    int removeEvent(std::int32_t id) override;
    std::thread::id getThreadHandle() const override;
    int suspend() override;
    int resume() override;
    int addTimer(IThreadRouteTimer* callback, std::int32_t id, std::uint32_t intervalMs,
                 std::uint32_t userValue) override;
    int removeTimer(IThreadRouteTimer* callback, std::int32_t id) override;
    void release() override;

    int getUserEventCount();

private:
    struct UserEvent
    {
        std::int32_t id = 0;
        std::unique_ptr<Platform::SocketEvent> event;
        Tessel::IEventSink* sink = nullptr;
    };
    struct Timer
    {
        std::int32_t id;
        IThreadRouteTimer* callback;
        std::uint32_t userValue;
        std::uint32_t due;
        std::uint32_t interval;
        std::uint32_t walk; // the timer walk that last re-armed it
    };

    void threadMain();
    // Runs the due timers; returns the time to wait (-1: no timer).
    int runTimers();
    void insertTimer(std::list<Timer>::iterator from, const Timer& t);
    int triggerCtrlEvent(std::uint32_t bit, std::uint32_t timeoutMs);
    void acknowledge(std::uint32_t bits);
    bool threadAlive() const;

    std::thread m_thread;
    std::atomic<bool> m_threadAlive{false};
    Platform::SocketEvent m_control;
    std::atomic<std::uint32_t> m_ctrlFlags{0};
    std::mutex m_ackMutex;
    std::condition_variable m_ackCv;
    std::int32_t m_stopped = 1;

    CCriticalSection m_eventLock;
    UserEvent m_userEvents[MaxUserEvents];
    int m_userEventCount = 0;
    std::int32_t m_lastId = 0;

    CCriticalSection m_timerLock;
    std::list<Timer> m_timers;
    std::uint32_t m_timerWalk = 0;
    const Timer* m_running = nullptr; // the timer whose callback runs (taken out of the list)
    bool m_runningRemoved = false;

    std::mutex m_suspendMutex;
    std::condition_variable m_suspendCv;
    int m_suspendCount = 0;
};
