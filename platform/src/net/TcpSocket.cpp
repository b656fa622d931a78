#include "platform/net/TcpSocket.h"

#include "platform/net/NetError.h"
#include "platform/net/SocketEvent.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform
{
namespace
{
int lastError()
{
    return NetError::fromErrno(errno);
}

bool isLoss(int err)
{
    return err == ECONNRESET || err == EPIPE || err == ECONNABORTED;
}
} // namespace

TcpSocket::~TcpSocket()
{
    close();
}

int TcpSocket::open()
{
    close();
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        return lastError();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_fd = fd;
    m_lostError = 0;
    return 0;
}

void TcpSocket::close()
{
    SocketEvent* ev = nullptr;
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        ev = m_event;
        fd = m_fd;
        m_event = nullptr;
        m_fd = -1;
        m_selected = m_armed = 0;
        m_connectPending = false;
        m_lostError = 0;
    }
    if (ev)
    {
        ev->unbind(this);
        ev->set(); // the waiter drops the closed descriptor from its set
    }
    if (fd >= 0)
        ::close(fd);
}

int TcpSocket::setKeepAlive(bool on)
{
    int v = on ? 1 : 0;
    return ::setsockopt(m_fd, SOL_SOCKET, SO_KEEPALIVE, &v, sizeof v) == 0 ? 0 : lastError();
}

int TcpSocket::setSendBuffer(int bytes)
{
    return ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0 ? 0 : lastError();
}

int TcpSocket::setBlocking(bool blocking)
{
    int flags = ::fcntl(m_fd, F_GETFL, 0);
    if (flags < 0)
        return lastError();
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return ::fcntl(m_fd, F_SETFL, flags) == 0 ? 0 : lastError();
}

void TcpSocket::setDrainReads(bool on)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_drainReads = on;
}

int TcpSocket::connect(const std::uint8_t address[4], std::uint16_t port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    std::memcpy(&sa.sin_addr, address, 4);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_selected & NET_CONNECT)
            m_connectPending = true;
    }
    int r = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
    int err = r == 0 ? 0 : lastError();
    if (err != 0 && err != NetError::WouldBlock)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_connectPending = false;
    }
    if (m_event)
        m_event->set(); // watch the descriptor for the outcome
    return err;
}

int TcpSocket::send(const void* data, int length, int& taken)
{
    taken = 0;
    ssize_t n = ::send(m_fd, data, static_cast<std::size_t>(length), MSG_NOSIGNAL);
    if (n < 0)
    {
        int e = errno;
        int code = NetError::fromErrno(e);
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (code == NetError::WouldBlock)
            armLocked(NET_WRITE);
        else if (isLoss(e))
            m_lostError = code;
        return code;
    }
    taken = static_cast<int>(n);
    if (taken < length)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        armLocked(NET_WRITE);
    }
    return 0;
}

int TcpSocket::receive(void* buffer, int length, int& got)
{
    got = 0;
    ssize_t n = ::recv(m_fd, buffer, static_cast<std::size_t>(length), 0);
    int e = n < 0 ? errno : 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (isLoss(e))
            m_lostError = NetError::fromErrno(e);
        // A full buffer in drain mode means more may be waiting: the reader comes
        // back for it, so the link thread is not woken until the socket is empty.
        if (!m_drainReads || n < static_cast<ssize_t>(length))
            armLocked(NET_READ);
    }
    if (n < 0)
        return NetError::fromErrno(e);
    got = static_cast<int>(n);
    return 0;
}

int TcpSocket::receiveAll(void* buffer, int length, int& got)
{
    got = 0;
    while (got < length)
    {
        ssize_t n = ::recv(m_fd, static_cast<char*>(buffer) + got, static_cast<std::size_t>(length - got), MSG_WAITALL);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (n == 0)
            return 0;
        got += static_cast<int>(n);
    }
    return 0;
}

int TcpSocket::wait(bool forWrite, int timeoutMs)
{
    pollfd p{};
    p.fd = m_fd;
    p.events = forWrite ? POLLOUT : POLLIN;
    for (;;)
    {
        int r = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return lastError();
        // Errors and hang-ups count as ready: the next call reports them.
        return r == 0 ? NetError::TimedOut : 0;
    }
}

int TcpSocket::pendingError()
{
    int err = 0;
    socklen_t length = sizeof err;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &length) != 0)
        return lastError();
    return err ? NetError::fromErrno(err) : 0;
}

void TcpSocket::shutdown()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

int TcpSocket::selectEvents(SocketEvent* event, long mask)
{
    if (m_fd < 0)
        return NetError::NotSocket;
    if (int err = setBlocking(false))
        return err;
    // Only a connected socket watches for data at once; otherwise its connect comes first.
    sockaddr_in peer{};
    socklen_t peerLen = sizeof peer;
    bool connected = ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) == 0;
    SocketEvent* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        old = m_event;
        m_event = event;
        m_selected = mask;
        m_armed = connected ? (mask & (NET_READ | NET_WRITE | NET_CLOSE)) : 0;
    }
    if (old && old != event)
        old->unbind(this);
    if (event)
    {
        event->bind(this);
        event->set();
    }
    return 0;
}

void TcpSocket::armLocked(long bits)
{
    bits &= m_selected;
    if ((m_armed & bits) == bits)
        return;
    m_armed |= bits;
    if (m_event)
        m_event->set(); // the waiter watches the re-armed condition again
}

short TcpSocket::interestLocked() const
{
    if (m_fd < 0)
        return 0;
    if (m_connectPending)
        return POLLOUT;
    // A close shows as readable (end of stream) or as an error, so it is watched
    // together with the read; with nothing armed the descriptor is left out.
    short ev = 0;
    if (m_armed & NET_READ)
        ev |= POLLIN | POLLRDHUP;
    if (m_armed & NET_WRITE)
        ev |= POLLOUT;
    return ev;
}

bool TcpSocket::pollInterest(int& fd, short& events)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    events = interestLocked();
    fd = m_fd;
    return fd >= 0 && events != 0;
}

int TcpSocket::enumNetworkEvents(NetworkEvents& out)
{
    out = NetworkEvents{};
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_fd < 0)
        return NetError::NotSocket;
    short interest = interestLocked();
    if (interest == 0)
        return 0;
    pollfd p{m_fd, interest, 0};
    int r;
    do
        r = ::poll(&p, 1, 0);
    while (r < 0 && errno == EINTR);
    if (r < 0)
        return lastError();
    if (r == 0)
        return 0;
    const short rev = p.revents;

    if (m_connectPending)
    {
        int soErr = 0;
        socklen_t len = sizeof soErr;
        ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
        m_connectPending = false;
        out.events |= NET_CONNECT;
        out.errors[4] = NetError::fromErrno(soErr);
        m_armed = soErr ? 0 : (m_selected & (NET_READ | NET_WRITE | NET_CLOSE));
        return 0;
    }

    if (rev & POLLNVAL)
    {
        m_armed = 0;
        return 0;
    }

    bool closed = (rev & (POLLERR | POLLHUP)) != 0;
    int closeCode = 0;
    if (rev & (POLLIN | POLLRDHUP))
    {
        char b;
        ssize_t n = ::recv(m_fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n > 0)
        {
            // Data first; a close behind it is seen once the data has been read.
            if ((m_armed & NET_READ) && (rev & POLLIN))
            {
                out.events |= NET_READ;
                m_armed &= ~NET_READ;
            }
            closed = false;
        }
        else if (n == 0)
            closed = true;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
        {
            closed = true;
            closeCode = lastError();
        }
    }
    if (closed)
    {
        if (rev & POLLERR)
        {
            int soErr = 0;
            socklen_t len = sizeof soErr;
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
            if (soErr)
                closeCode = NetError::fromErrno(soErr);
        }
        if (closeCode == 0)
            closeCode = m_lostError;
        if (m_selected & NET_CLOSE)
        {
            out.events |= NET_CLOSE;
            out.errors[5] = closeCode;
        }
        m_armed = 0;
        return 0;
    }
    if ((m_armed & NET_WRITE) && (rev & POLLOUT))
    {
        out.events |= NET_WRITE;
        m_armed &= ~NET_WRITE;
    }
    return 0;
}
} // namespace Platform
