#pragma once
#include "client/core/link/IClientClientSocketSink.h"
#include "client/core/route/CCriticalSection.h"
#include "client/core/route/CThreadRoute.h"
#include "platform/window/MessageQueue.h"

#include <atomic>
#include <cstdint>

class IClientClientSocket;

// The hidden window "socket wind": it carries every socket event from the link
// thread to the main thread as a posted message 1147, so that the links and
// everything above them run on the main thread only. One per process.
class CLinkProxyWnd : public IClientClientSocketSink
{
public:
    static constexpr int MaxLinks = 63;
    static constexpr std::uint32_t MsgSocketEvent = Platform::MSG_USER + 123; // 1147
    enum : std::uintptr_t
    {
        EventConnectFailed = 0,
        EventConnected = 1,
        EventReadable = 2,
        EventError = 3,
    };

    // The process-wide window, made on first use on the calling (main) thread;
    // null when its thread does not start.
    static CLinkProxyWnd* getProxyWindow();
    // Stops the link thread (3000 ms), destroys the window and clears the instance.
    static void releaseProxyWindow();
    // The global link lock: proxy window, slots, attach, detach and the handling of 1147.
    static CCriticalSection& getGlobalLinkLock();

    // Makes the socket of link `index`; 1 with *outSocket set, or 0.
    int attach(std::int32_t index, IClientClientSocketSink* link, IClientClientSocket** outSocket);
    // Frees the socket's slot and closes it; 1, or 0 when it was not attached.
    int detach(IClientClientSocket* socket);

    Platform::WindowHandle getWindow() const { return m_window; }
    CThreadRoute& getRoute() { return m_route; }

    // Called by the sockets on the link thread: each posts one message.
    void onConnectFailed(std::int32_t index, const char* text, std::int32_t code) override;
    void onConnected(std::int32_t index) override;
    void onReadable(std::int32_t index) override;
    void onError(std::int32_t index, const char* text, std::int32_t code) override;
    void release() override;

private:
    struct Slot
    {
        std::atomic<std::int32_t> index{-1};
        IClientClientSocket* socket = nullptr;
        IClientClientSocketSink* link = nullptr;
    };

    CLinkProxyWnd();
    ~CLinkProxyWnd() override;
    bool inUse(std::int32_t index) const;
    void postRecord(std::uintptr_t kind, std::int32_t index, const char* text, std::int32_t code,
                    std::int32_t serial);
    std::intptr_t windowProc(const Platform::WindowMessage& msg);

    Platform::WindowHandle m_window = 0;
    Platform::MessageQueue* m_queue = nullptr;
    Slot m_slots[MaxLinks];
    CThreadRoute m_route;
};
