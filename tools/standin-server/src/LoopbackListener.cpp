#include "standin/LoopbackListener.h"

#include "platform/time/Clock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Standin
{
LoopbackListener::~LoopbackListener()
{
    close();
}

bool LoopbackListener::open(std::uint16_t port)
{
    close();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(port);
    socklen_t len = sizeof sa;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
    {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_port = ntohs(sa.sin_port);
    return true;
}

void LoopbackListener::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int LoopbackListener::accept(int timeoutMs)
{
    if (m_fd < 0)
        return -1;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return -1;
    return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
}

int SocketIo::connectLoopback(const std::uint8_t address[4], std::uint16_t port)
{
    if (address[0] != 127)
        return -1;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    std::memcpy(&sa.sin_addr, address, 4);
    sa.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SocketIo::writeAll(int fd, const void* data, std::size_t size, int timeoutMs)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::uint64_t deadline = Platform::Clock::tickMs() + static_cast<std::uint64_t>(timeoutMs);
    while (size > 0)
    {
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const std::uint64_t now = Platform::Clock::tickMs();
        if (now >= deadline)
            return false;
        pollfd pf{fd, POLLOUT, 0};
        ::poll(&pf, 1, static_cast<int>(deadline - now));
    }
    return true;
}

bool SocketIo::readAll(int fd, void* data, std::size_t size, int timeoutMs)
{
    auto* p = static_cast<std::uint8_t*>(data);
    const std::uint64_t deadline = Platform::Clock::tickMs() + static_cast<std::uint64_t>(timeoutMs);
    while (size > 0)
    {
        ssize_t n = ::recv(fd, p, size, MSG_DONTWAIT);
        if (n > 0)
        {
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return false;
        const std::uint64_t now = Platform::Clock::tickMs();
        if (now >= deadline)
            return false;
        pollfd pf{fd, POLLIN, 0};
        ::poll(&pf, 1, static_cast<int>(deadline - now));
    }
    return true;
}

void SocketIo::closeWithReset(int fd)
{
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd);
}
} // namespace Standin
