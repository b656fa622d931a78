#pragma once
#include "tessel/logicthread/CSingleton.h"
#include "tessel/logicthread/ILogicThread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Platform
{
class WaitEvent;
}

namespace Tessel
{
// The process-wide worker for wait handles. It waits on its stop and wake
// events and up to 62 registered handles; registration changes reach it
// through the wake event, after which it rebuilds its arrays from the registry.
class CLogicThread : public ILogicThread, public CSingleton<CLogicThread, 1>
{
public:
    static constexpr int MaxHandles = 64;

    struct Settings
    {
        int waitTimeoutMs = 1000; // one pass of the loop at the latest
        int errorPauseMs = 1000;  // after a failed wait
        int exitWaitMs = 1000;    // destruction's stop
    };

    CLogicThread();
    explicit CLogicThread(const Settings& settings);
    ~CLogicThread() override;
    CLogicThread(const CLogicThread&) = delete;
    CLogicThread& operator=(const CLogicThread&) = delete;

    bool addEvent(std::shared_ptr<Platform::WaitHandle> handle, IEventSink* sink) override;
    bool removeEvent(const Platform::WaitHandle* handle) override;
    bool isRunning() override { return m_running.load() != 0; }
    bool start() override;
    bool stop(bool wait, std::int32_t timeoutMs) override;
    bool pause() override;
    bool shutdown() override { return stop(true, 1000); }
    bool resume() override;
    bool isPaused() override { return m_paused.load() != 0; }
    void setDispatchHook(Hook hook, std::uintptr_t word) override;
    void setLoopHook(Hook hook, std::uintptr_t word) override;

    // Entries of the wait arrays as of the last rebuild (2 + placed handles).
    int getCount();

private:
    struct Registration
    {
        std::shared_ptr<Platform::WaitHandle> handle;
        IEventSink* sink;
    };

    static void LogicThreadProc(CLogicThread* self);
    void run();
    void rebuild();
    void dispatch(int result);
    void dispatchOne(int index);
    void markExited();

    const Settings m_settings;
    std::atomic<int> m_running{0};
    std::thread m_thread;
    std::shared_ptr<Platform::WaitEvent> m_stopEvent;
    std::shared_ptr<Platform::WaitEvent> m_wakeEvent;
    std::shared_ptr<Platform::WaitHandle> m_handles[MaxHandles];
    Platform::WaitHandle* m_waitList[MaxHandles] = {};
    IEventSink* m_sinks[MaxHandles] = {};
    int m_count = 0;
    std::unordered_map<const Platform::WaitHandle*, Registration> m_registry;
    std::mutex m_lock;
    std::atomic<int> m_paused{0};
    std::atomic<Hook> m_dispatchHook{nullptr};
    std::atomic<std::uintptr_t> m_dispatchWord{0};
    std::atomic<Hook> m_loopHook{nullptr};
    std::atomic<std::uintptr_t> m_loopWord{0};

    std::mutex m_exitLock;
    std::condition_variable m_exitSignal;
    bool m_exited = true;
};
} // namespace Tessel
