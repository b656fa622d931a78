#pragma once
#include "platform/wait/WaitEvent.h"

#include <mutex>

namespace Platform
{
class TcpSocket;

// An auto-reset event that threads wait on together. A socket may also be
// selected onto it (TcpSocket::selectEvents): the event then counts as
// signalled whenever that socket has one of its armed network events.
class SocketEvent : public WaitEvent
{
public:
    // Waits for any of the events. Returns the index of the lowest one that is
    // signalled (its signal consumed), -1 on time-out, -2 when the wait failed.
    // timeoutMs < 0 waits without limit.
    static int waitAny(SocketEvent* const* events, int count, int timeoutMs);

private:
    friend class TcpSocket;
    void bind(TcpSocket* socket);
    void unbind(const TcpSocket* socket);

    std::mutex m_mutex;
    TcpSocket* m_socket = nullptr;
};
} // namespace Platform
