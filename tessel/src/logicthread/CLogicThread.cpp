#include "tessel/logicthread/CLogicThread.h"

#include "platform/time/Clock.h"
#include "platform/wait/WaitEvent.h"
#include "platform/wait/WaitSet.h"
#include "tessel/log/LogMacros.h"

#include <chrono>
#include <cstdlib>

namespace Tessel
{
CLogicThread::CLogicThread() : CLogicThread(Settings()) {}

CLogicThread::CLogicThread(const Settings& settings)
    : m_settings(settings), m_stopEvent(std::make_shared<Platform::WaitEvent>()),
      m_wakeEvent(std::make_shared<Platform::WaitEvent>())
{
    // Made first, so the log source outlives a singleton worker stopping at exit.
    FclLogSource::instance();
    m_handles[0] = m_stopEvent;
    m_handles[1] = m_wakeEvent;
    m_waitList[0] = m_stopEvent.get();
    m_waitList[1] = m_wakeEvent.get();
    m_count = 2;
}

CLogicThread::~CLogicThread()
{
    if (isRunning())
        stop(true, m_settings.exitWaitMs);
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> guard(m_lock);
    for (int i = 0; i < MaxHandles; ++i)
    {
        m_handles[i].reset();
        m_waitList[i] = nullptr;
        m_sinks[i] = nullptr;
    }
    m_count = 0;
    m_registry.clear();
}

bool CLogicThread::addEvent(std::shared_ptr<Platform::WaitHandle> handle, IEventSink* sink)
{
    if (!handle || !sink)
        return false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_count >= MaxHandles)
        {
            TESSEL_LOG(FclLogSource::instance(), LOG_W, "逻辑线程事件已满\n");
            return false;
        }
        const Platform::WaitHandle* key = handle.get();
        if (m_registry.count(key))
        {
            TESSEL_LOG(FclLogSource::instance(), LOG_W, "事件已经存在\n");
            return false;
        }
        m_registry.emplace(key, Registration{std::move(handle), sink});
    }
    m_wakeEvent->set();
    return true;
}

bool CLogicThread::removeEvent(const Platform::WaitHandle* handle)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_registry.erase(handle);
    }
    return m_wakeEvent->set();
}

bool CLogicThread::start()
{
    if (isRunning())
        return true;
    // A worker asked to stop without waiting, or one that ended by itself.
    if (m_thread.joinable())
        m_thread.join();
    m_stopEvent->reset();
    {
        std::lock_guard<std::mutex> guard(m_exitLock);
        m_exited = false;
    }
    // Set before the worker runs: it reads the flag in its pause loop.
    m_running = 1;
    try
    {
        m_thread = std::thread(&CLogicThread::LogicThreadProc, this);
    }
    catch (const std::exception& e)
    {
        FCL_LOG_E("CLogicThread::start cannot create the thread: %s", e.what());
        m_running = 0;
        markExited();
        return false;
    }
    return true;
}

bool CLogicThread::stop(bool wait, std::int32_t timeoutMs)
{
    if (!isRunning())
        return true;
    m_running = 0;
    m_stopEvent->set();
    if (!wait || !m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id())
        return true;
    {
        std::unique_lock<std::mutex> guard(m_exitLock);
        const bool ended = timeoutMs < 0 ? (m_exitSignal.wait(guard, [this] { return m_exited; }), true)
                                         : m_exitSignal.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                                                 [this] { return m_exited; });
        if (!ended)
            FCL_LOG_E("CLogicThread::stop worker still busy after %d ms; waiting for it to end\n", timeoutMs);
    }
    m_thread.join();
    return true;
}

bool CLogicThread::pause()
{
    m_paused = 1;
    return true;
}

bool CLogicThread::resume()
{
    m_paused = 0;
    return true;
}

void CLogicThread::setDispatchHook(Hook hook, std::uintptr_t word)
{
    m_dispatchWord = word;
    m_dispatchHook = hook;
}

void CLogicThread::setLoopHook(Hook hook, std::uintptr_t word)
{
    m_loopWord = word;
    m_loopHook = hook;
}

int CLogicThread::getCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_count;
}

void CLogicThread::markExited()
{
    std::lock_guard<std::mutex> guard(m_exitLock);
    m_exited = true;
    m_exitSignal.notify_all();
}

void CLogicThread::LogicThreadProc(CLogicThread* self)
{
    if (!self)
        return;
    std::srand(static_cast<unsigned>(Platform::Clock::tickMs()));
    self->run();
    self->markExited();
}

void CLogicThread::run()
{
    for (;;)
    {
        // A stop request also ends a pause, so stop never waits on a sleeping worker.
        while (isPaused() && isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m_count <= 0 || m_count > MaxHandles)
        {
            FCL_LOG_E("逻辑线程事件数目不符合要求 %d.\n", m_count);
            return;
        }
        int error = 0;
        const int result = Platform::WaitSet::waitAny(m_waitList, m_count, m_settings.waitTimeoutMs, &error);
        if (result == Platform::WaitSet::Failed)
        {
            FCL_LOG_E("逻辑线程等待事件出错: %d, 难道其中有无效的句柄?\n", error);
            std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.errorPauseMs));
            rebuild();
        }
        else if (result == 0)
        {
            FCL_LOG_E("Stop LogicThreadProc.\n");
            return;
        }
        else if (result == 1)
        {
            rebuild();
        }
        else if (result != Platform::WaitSet::Timeout)
        {
            dispatch(result);
        }
        if (Hook hook = m_loopHook.load())
            hook(m_loopWord.load());
    }
}

void CLogicThread::rebuild()
{
    std::lock_guard<std::mutex> guard(m_lock);
    int count = 2;
    bool overflow = false;
    for (auto& entry : m_registry)
    {
        if (count >= MaxHandles)
        {
            overflow = true;
            break;
        }
        m_handles[count] = entry.second.handle;
        m_waitList[count] = entry.second.handle.get();
        m_sinks[count] = entry.second.sink;
        ++count;
    }
    // Dropping the rest lets removed handles close once their owners let go.
    for (int i = count; i < m_count; ++i)
    {
        m_handles[i].reset();
        m_waitList[i] = nullptr;
        m_sinks[i] = nullptr;
    }
    m_count = count;
    if (overflow)
        TESSEL_LOG(FclLogSource::instance(), LOG_W, "逻辑线程事件数目超出 %d\n", MaxHandles);
}

void CLogicThread::dispatch(int result)
{
    if (Hook hook = m_dispatchHook.load())
        hook(m_dispatchWord.load());
    if (result < 2 || result >= MaxHandles)
        return;
    dispatchOne(result);
    for (int j = result + 1; j < m_count; ++j)
    {
        if (Platform::WaitSet::tryWait(m_waitList[j]))
            dispatchOne(j);
    }
}

void CLogicThread::dispatchOne(int index)
{
    IEventSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_registry.find(m_waitList[index]);
        if (it != m_registry.end())
            sink = it->second.sink;
    }
    if (sink)
        sink->onEvent(index);
}
} // namespace Tessel
