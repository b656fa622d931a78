#include "platform/net/SocketEvent.h"

#include "platform/net/TcpSocket.h"
#include "platform/wait/WaitSet.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <vector>

namespace Platform
{
void SocketEvent::bind(TcpSocket* socket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_socket = socket;
}

void SocketEvent::unbind(const TcpSocket* socket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_socket == socket)
        m_socket = nullptr;
}

int SocketEvent::waitAny(SocketEvent* const* events, int count, int timeoutMs)
{
    if (!events || count <= 0)
        return WaitSet::Failed;
    std::vector<pollfd> fds(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i)
    {
        SocketEvent* ev = events[i];
        if (!ev || !ev->isValid())
            return WaitSet::Failed;
        fds[2 * i] = pollfd{ev->fd(), POLLIN, 0};
        int sfd = -1;
        short interest = 0;
        {
            std::lock_guard<std::mutex> lock(ev->m_mutex);
            if (ev->m_socket && !ev->m_socket->pollInterest(sfd, interest))
                sfd = -1;
        }
        fds[2 * i + 1] = pollfd{sfd, interest, 0};
    }
    for (;;)
    {
        int r = ::poll(fds.data(), fds.size(), timeoutMs < 0 ? -1 : timeoutMs);
        if (r < 0)
        {
            if (errno == EINTR)
                continue;
            return WaitSet::Failed;
        }
        if (r == 0)
            return WaitSet::Timeout;
        break;
    }
    for (int i = 0; i < count; ++i)
    {
        if ((fds[2 * i].revents & POLLIN) && events[i]->consume())
            return i;
        if (fds[2 * i + 1].fd >= 0 && fds[2 * i + 1].revents)
            return i;
    }
    // Another waiter took the signal first.
    return WaitSet::Timeout;
}
} // namespace Platform
