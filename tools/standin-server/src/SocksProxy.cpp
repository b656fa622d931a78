#include "standin/SocksProxy.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Standin
{
namespace
{
const int kHandshakeTimeoutMs = 5000;
} // namespace

SocksProxy::SocksProxy(Options options) : m_options(std::move(options)) {}

SocksProxy::~SocksProxy()
{
    stop();
}

bool SocksProxy::start(std::uint16_t port)
{
    if (m_running)
        return true;
    if (!m_listener.open(port))
        return false;
    m_running = true;
    m_acceptThread = std::thread(&SocksProxy::acceptLoop, this);
    return true;
}

void SocksProxy::stop()
{
    if (!m_running.exchange(false))
        return;
    m_acceptThread.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
        workers.swap(m_workers);
    }
    for (auto& t : workers)
        t.join();
    m_listener.close();
}

void SocksProxy::acceptLoop()
{
    while (m_running)
    {
        int fd = m_listener.accept(100);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.insert(fd);
        ++m_accepted;
        m_workers.emplace_back(&SocksProxy::serve, this, fd);
    }
}

void SocksProxy::serve(int client)
{
    if (m_options.silent)
    {
        // Holds the connection without a word until the client or stop ends it.
        std::uint8_t sink[256];
        while (m_running && ::recv(client, sink, sizeof sink, 0) > 0)
        {
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.erase(client);
        ::close(client);
        return;
    }
    int target = m_options.version == 4 ? handshake4(client) : handshake5(client);
    if (target >= 0)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open.insert(target);
        }
        relay(client, target);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.erase(target);
        ::close(target);
    }
    else
        ++m_refused;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open.erase(client);
    ::close(client);
}

int SocksProxy::handshake5(int client)
{
    std::uint8_t b[512];
    if (!SocketIo::readAll(client, b, 2, kHandshakeTimeoutMs) || b[0] != 5 || b[1] == 0 ||
        !SocketIo::readAll(client, b + 2, b[1], kHandshakeTimeoutMs))
        return -1;
    const bool wantAuth = !m_options.user.empty();
    const std::uint8_t method = wantAuth ? 2 : 0;
    if (!std::memchr(b + 2, method, b[1]))
    {
        const std::uint8_t none[2] = {5, 0xFF};
        SocketIo::writeAll(client, none, 2, kHandshakeTimeoutMs);
        return -1;
    }
    const std::uint8_t chosen[2] = {5, method};
    if (!SocketIo::writeAll(client, chosen, 2, kHandshakeTimeoutMs))
        return -1;
    if (wantAuth)
    {
        if (!SocketIo::readAll(client, b, 2, kHandshakeTimeoutMs) || b[0] != 1)
            return -1;
        std::string user(b[1], '\0');
        if (!SocketIo::readAll(client, &user[0], user.size(), kHandshakeTimeoutMs) ||
            !SocketIo::readAll(client, b, 1, kHandshakeTimeoutMs))
            return -1;
        std::string password(b[0], '\0');
        if (!SocketIo::readAll(client, &password[0], password.size(), kHandshakeTimeoutMs))
            return -1;
        const bool ok = user == m_options.user && password == m_options.password;
        const std::uint8_t answer[2] = {1, static_cast<std::uint8_t>(ok ? 0 : 1)};
        SocketIo::writeAll(client, answer, 2, kHandshakeTimeoutMs);
        if (!ok)
            return -1;
    }
    // The request: only CONNECT to an IPv4 address.
    if (!SocketIo::readAll(client, b, 4, kHandshakeTimeoutMs) || b[0] != 5 || b[1] != 1 || b[3] != 1 ||
        !SocketIo::readAll(client, b + 4, 6, kHandshakeTimeoutMs))
        return -1;
    const std::uint16_t port = static_cast<std::uint16_t>((b[8] << 8) | b[9]);
    int target = SocketIo::connectLoopback(b + 4, port);
    if (target >= 0)
        ++m_relays; // counted before the answer, so the client never sees it first
    std::uint8_t reply[4 + 1 + 255 + 2] = {5, static_cast<std::uint8_t>(target >= 0 ? 0 : 5), 0,
                                           m_options.replyAddressType};
    std::size_t n = 4;
    switch (m_options.replyAddressType)
    {
    case 3:
    {
        const char name[] = "localhost";
        reply[n++] = sizeof name - 1;
        std::memcpy(reply + n, name, sizeof name - 1);
        n += sizeof name - 1;
        break;
    }
    case 4:
    {
        // ::1
        std::memset(reply + n, 0, 16);
        reply[n + 15] = 1;
        n += 16;
        break;
    }
    default:
        reply[3] = 1;
        reply[n++] = 127;
        reply[n++] = 0;
        reply[n++] = 0;
        reply[n++] = 1;
        break;
    }
    reply[n++] = b[8];
    reply[n++] = b[9];
    if (!SocketIo::writeAll(client, reply, n, kHandshakeTimeoutMs) || target < 0)
    {
        if (target >= 0)
            ::close(target);
        return -1;
    }
    return target;
}

int SocksProxy::handshake4(int client)
{
    std::uint8_t b[8];
    if (!SocketIo::readAll(client, b, 8, kHandshakeTimeoutMs) || b[0] != 4 || b[1] != 1)
        return -1;
    // The user id, up to its terminating zero.
    std::uint8_t c = 1;
    for (int i = 0; i < 256 && c != 0; ++i)
        if (!SocketIo::readAll(client, &c, 1, kHandshakeTimeoutMs))
            return -1;
    if (c != 0)
        return -1;
    const std::uint16_t port = static_cast<std::uint16_t>((b[2] << 8) | b[3]);
    int target = SocketIo::connectLoopback(b + 4, port);
    if (target >= 0)
        ++m_relays;
    const std::uint8_t reply[8] = {0, static_cast<std::uint8_t>(target >= 0 ? 90 : 91), b[2], b[3],
                                   b[4], b[5], b[6], b[7]};
    if (!SocketIo::writeAll(client, reply, 8, kHandshakeTimeoutMs) || target < 0)
    {
        if (target >= 0)
            ::close(target);
        return -1;
    }
    return target;
}

void SocksProxy::relay(int a, int b)
{
    std::uint8_t buf[16384];
    while (m_running)
    {
        pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        int r = ::poll(fds, 2, 100);
        if (r < 0 && errno != EINTR)
            return;
        for (int i = 0; i < 2; ++i)
        {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            int from = i == 0 ? a : b;
            int to = i == 0 ? b : a;
            ssize_t n = ::recv(from, buf, sizeof buf, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0 || !SocketIo::writeAll(to, buf, static_cast<std::size_t>(n), kHandshakeTimeoutMs))
            {
                // One side ended: pass the end on to the other.
                ::shutdown(to, SHUT_WR);
                return;
            }
        }
    }
}
} // namespace Standin
