#include "platform/window/MessageQueue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Platform
{
struct MessageQueue::Impl
{
    mutable std::mutex mutex;
    std::condition_variable ready;
    std::deque<WindowMessage> messages;

    void push(WindowMessage&& msg)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            messages.push_back(std::move(msg));
        }
        ready.notify_one();
    }
};

namespace
{
struct WindowEntry
{
    std::shared_ptr<MessageQueue::Impl> queue;
    std::shared_ptr<WindowProc> proc;
    std::string className;
};

// Windows of every thread by handle. Never destroyed, so posting during exit stays safe.
struct WindowRegistry
{
    std::mutex mutex;
    std::unordered_map<WindowHandle, WindowEntry> windows;
    WindowHandle lastHandle = 0;

    static WindowRegistry& instance()
    {
        static WindowRegistry* registry = new WindowRegistry;
        return *registry;
    }
};
} // namespace

MessageQueue::MessageQueue() : m_impl(std::make_shared<Impl>()) {}

MessageQueue::~MessageQueue()
{
    // The thread is gone: its windows go with it and their messages are dropped.
    auto& reg = WindowRegistry::instance();
    std::vector<WindowEntry> gone;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        for (auto it = reg.windows.begin(); it != reg.windows.end();)
        {
            if (it->second.queue == m_impl)
            {
                gone.push_back(std::move(it->second));
                it = reg.windows.erase(it);
            }
            else
                ++it;
        }
    }
    std::deque<WindowMessage> dropped;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        dropped.swap(m_impl->messages);
    }
}

MessageQueue& MessageQueue::current()
{
    thread_local MessageQueue queue;
    return queue;
}

WindowHandle MessageQueue::createWindow(const char* className, WindowProc proc)
{
    auto& reg = WindowRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex);
    WindowHandle h = ++reg.lastHandle;
    if (h == 0)
        h = ++reg.lastHandle;
    reg.windows[h] = WindowEntry{m_impl, std::make_shared<WindowProc>(std::move(proc)), className ? className : ""};
    return h;
}

bool MessageQueue::destroyWindow(WindowHandle window)
{
    auto& reg = WindowRegistry::instance();
    WindowEntry entry;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto it = reg.windows.find(window);
        if (it == reg.windows.end() || it->second.queue != m_impl)
            return false;
        entry = std::move(it->second);
        reg.windows.erase(it);
    }
    // Attachments are freed outside the queue lock: their destructors may post.
    std::vector<WindowMessage> dropped;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        auto& q = m_impl->messages;
        for (auto it = q.begin(); it != q.end();)
        {
            if (it->window == window)
            {
                dropped.push_back(std::move(*it));
                it = q.erase(it);
            }
            else
                ++it;
        }
    }
    return true;
}

bool MessageQueue::post(WindowHandle window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam,
                        std::shared_ptr<void> attachment)
{
    std::shared_ptr<Impl> queue;
    {
        auto& reg = WindowRegistry::instance();
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto it = reg.windows.find(window);
        if (it == reg.windows.end())
            return false;
        queue = it->second.queue;
    }
    queue->push(WindowMessage{window, id, wParam, lParam, std::move(attachment)});
    return true;
}

void MessageQueue::postQuit(int exitCode)
{
    m_impl->push(WindowMessage{0, MSG_QUIT, static_cast<std::uintptr_t>(exitCode), 0, nullptr});
}

bool MessageQueue::peek(WindowMessage& out, WindowHandle filter, bool remove)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    auto& q = m_impl->messages;
    auto it = filter == 0 ? q.begin()
                          : std::find_if(q.begin(), q.end(), [filter](const WindowMessage& m) { return m.window == filter; });
    if (it == q.end())
        return false;
    if (remove)
    {
        out = std::move(*it);
        q.erase(it);
    }
    else
        out = *it;
    return true;
}

bool MessageQueue::waitMessage(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    auto pending = [this] { return !m_impl->messages.empty(); };
    if (timeoutMs < 0)
    {
        m_impl->ready.wait(lock, pending);
        return true;
    }
    return m_impl->ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), pending);
}

std::intptr_t MessageQueue::dispatch(const WindowMessage& msg)
{
    std::shared_ptr<WindowProc> proc;
    {
        auto& reg = WindowRegistry::instance();
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto it = reg.windows.find(msg.window);
        if (it == reg.windows.end())
            return 0;
        proc = it->second.proc;
    }
    return (proc && *proc) ? (*proc)(msg) : 0;
}

std::size_t MessageQueue::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->messages.size();
}

bool MessageQueue::isWindow(WindowHandle window)
{
    auto& reg = WindowRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.windows.count(window) != 0;
}

std::string MessageQueue::className(WindowHandle window)
{
    auto& reg = WindowRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex);
    auto it = reg.windows.find(window);
    return it == reg.windows.end() ? std::string() : it->second.className;
}
} // namespace Platform
