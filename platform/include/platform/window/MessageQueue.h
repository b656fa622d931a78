#pragma once
#include "platform/window/WindowMessage.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
// A window procedure: handles one message of its window on the window's thread.
using WindowProc = std::function<std::intptr_t(const WindowMessage&)>;

// Posted messages of the windows of one thread. Every thread has its own queue
// (MessageQueue::current()); a window belongs to the queue of the thread that
// made it, and a message posted to it from any thread is handled there.
class MessageQueue
{
public:
    struct Impl;

    MessageQueue();
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // The calling thread's queue, made on first use.
    static MessageQueue& current();

    // A window of this queue; className is kept for diagnostics only.
    WindowHandle createWindow(const char* className, WindowProc proc);
    // Removes the window and drops its pending messages. False when it is not one of ours.
    bool destroyWindow(WindowHandle window);

    // Any thread. False when no such window exists (the message is dropped).
    static bool post(WindowHandle window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam,
                     std::shared_ptr<void> attachment = nullptr);
    // A quit message (window 0, wParam = exit code) on this queue.
    void postQuit(int exitCode);

    // The oldest pending message (of `filter` only, unless 0). With remove the
    // message leaves the queue. False when none is pending.
    bool peek(WindowMessage& out, WindowHandle filter = 0, bool remove = true);
    // Blocks until a message is pending or timeoutMs passed (negative: no limit).
    bool waitMessage(int timeoutMs);
    // Calls the procedure of the message's window; 0 when it has none (window gone, quit).
    std::intptr_t dispatch(const WindowMessage& msg);
    // Pending messages of the queue.
    std::size_t pendingCount() const;

    // Whether the window exists, and the class it was made with ("" when not).
    static bool isWindow(WindowHandle window);
    static std::string className(WindowHandle window);

private:
    std::shared_ptr<Impl> m_impl;
};
} // namespace Platform
