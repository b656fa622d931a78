#include "standin/StandinServer.h"

#include "client/core/cipher/DesEncrypter.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Standin
{
namespace
{
const int kSendTimeoutMs = 5000;
}

StandinServer::StandinServer() : m_cipher(std::make_unique<DesEncrypter>()) {}

StandinServer::~StandinServer()
{
    stop();
}

bool StandinServer::start(std::uint16_t port)
{
    if (m_running)
        return true;
    if (!m_listener.open(port))
        return false;
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_reader = std::make_unique<FrameReader>(nullptr);
    m_running = true;
    m_thread = std::thread(&StandinServer::run, this);
    return true;
}

void StandinServer::stop()
{
    if (!m_running.exchange(false))
        return;
    wake();
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClientLocked(Action::Close);
    m_listener.close();
    ::close(m_wakeFd);
    m_wakeFd = -1;
}

void StandinServer::setCipher(bool on, std::uint32_t key0, std::uint32_t key1)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uint8_t key[8];
    for (int i = 0; i < 4; ++i)
    {
        key[i] = static_cast<std::uint8_t>(key0 >> (8 * i));
        key[4 + i] = static_cast<std::uint8_t>(key1 >> (8 * i));
    }
    m_cipher->setKey(key, 8);
    m_cipherOn = on;
    m_reader = std::make_unique<FrameReader>(on ? m_cipher.get() : nullptr);
}

void StandinServer::setReading(bool on)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_reading = on;
    wake();
    m_changed.wait_for(lock, std::chrono::milliseconds(kSendTimeoutMs),
                       [&] { return m_readingApplied == on || !m_running; });
}

void StandinServer::on(std::uint8_t moduleId, std::uint8_t subId, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[static_cast<std::uint16_t>(moduleId | (subId << 8))] = std::move(handler);
}

void StandinServer::onAny(Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_anyHandler = std::move(handler);
}

bool StandinServer::waitForClient(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_client >= 0; });
}

int StandinServer::getAcceptedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_acceptedCount;
}

bool StandinServer::isClientConnected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client >= 0;
}

bool StandinServer::waitForDisconnect(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_client < 0; });
}

void StandinServer::wake()
{
    std::uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0)
        return; // the counter is full: the thread is awake anyway
}

bool StandinServer::queueLocked(OutItem item)
{
    if (m_client < 0)
        return false;
    m_out.push_back(std::move(item));
    wake();
    return true;
}

bool StandinServer::sendRaw(const Bytes& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return queueLocked(OutItem{Action::Write, bytes});
}

bool StandinServer::sendMessage(const Bytes& payload)
{
    return sendMessages({payload});
}

bool StandinServer::sendMessages(const std::vector<Bytes>& payloads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Bytes out;
    for (const Bytes& p : payloads)
    {
        Bytes f = Frame::build(p, m_cipherOn ? m_cipher.get() : nullptr);
        out.insert(out.end(), f.begin(), f.end());
    }
    return queueLocked(OutItem{Action::Write, std::move(out)});
}

bool StandinServer::waitForSent(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_out.empty(); });
}

void StandinServer::closeClient()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (queueLocked(OutItem{Action::Close, {}}))
        m_changed.wait_for(lock, std::chrono::milliseconds(kSendTimeoutMs), [&] { return m_client < 0; });
}

void StandinServer::resetClient()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (queueLocked(OutItem{Action::Reset, {}}))
        m_changed.wait_for(lock, std::chrono::milliseconds(kSendTimeoutMs), [&] { return m_client < 0; });
}

bool StandinServer::waitForMessages(std::size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_messages.size() >= count; });
}

std::vector<Bytes> StandinServer::getMessages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::size_t StandinServer::getMessageCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

Bytes StandinServer::getReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_raw;
}

bool StandinServer::hasFramingError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_framingError;
}

void StandinServer::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_raw.clear();
}

void StandinServer::dropClientLocked(Action how)
{
    m_out.clear();
    m_outOffset = 0;
    if (m_client >= 0)
    {
        if (how == Action::Reset)
            SocketIo::closeWithReset(m_client);
        else
        {
            ::shutdown(m_client, SHUT_RDWR);
            ::close(m_client);
        }
        m_client = -1;
    }
    m_changed.notify_all();
}

bool StandinServer::flushLocked()
{
    while (!m_out.empty())
    {
        OutItem& item = m_out.front();
        if (item.action != Action::Write)
        {
            dropClientLocked(item.action);
            return false;
        }
        while (m_outOffset < item.bytes.size())
        {
            ssize_t n = ::send(m_client, item.bytes.data() + m_outOffset, item.bytes.size() - m_outOffset,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0)
            {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    return true;
                dropClientLocked(Action::Close);
                return false;
            }
            m_outOffset += static_cast<std::size_t>(n);
        }
        m_out.pop_front();
        m_outOffset = 0;
        if (m_out.empty())
            m_changed.notify_all();
    }
    return true;
}

void StandinServer::receive(int client, std::vector<std::uint8_t>& buf)
{
    ssize_t got = ::recv(client, buf.data(), buf.size(), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_client == client)
            dropClientLocked(Action::Close);
        return;
    }
    std::vector<Bytes> fresh;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_raw.insert(m_raw.end(), buf.begin(), buf.begin() + got);
        m_reader->feed(buf.data(), static_cast<std::size_t>(got));
        Bytes payload;
        while (m_reader->next(payload))
        {
            m_messages.push_back(payload);
            fresh.push_back(payload);
        }
        m_framingError = m_reader->failed();
        m_changed.notify_all();
    }
    // Handlers run without the lock: they usually send.
    for (const Bytes& p : fresh)
    {
        Handler specific, any;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (p.size() >= 2)
            {
                auto it = m_handlers.find(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
                if (it != m_handlers.end())
                    specific = it->second;
            }
            any = m_anyHandler;
        }
        if (any)
            any(*this, p);
        if (specific)
            specific(*this, p);
    }
}

void StandinServer::run()
{
    std::vector<std::uint8_t> buf(64 * 1024);
    while (m_running)
    {
        pollfd fds[3];
        int client;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            client = m_client;
            short events = 0;
            if (m_reading)
                events |= POLLIN;
            if (m_readingApplied != m_reading)
            {
                m_readingApplied = m_reading;
                m_changed.notify_all();
            }
            if (!m_out.empty())
                events |= POLLOUT;
            fds[0] = pollfd{m_wakeFd, POLLIN, 0};
            fds[1] = pollfd{m_listener.fd(), POLLIN, 0};
            fds[2] = pollfd{events ? client : -1, events, 0};
        }
        if (::poll(fds, 3, 500) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN)
        {
            std::uint64_t v;
            if (::read(m_wakeFd, &v, sizeof v) < 0)
            {
                // nothing pending
            }
        }
        if (fds[1].revents & POLLIN)
        {
            int fd = m_listener.accept(0);
            if (fd >= 0)
            {
                int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                std::lock_guard<std::mutex> lock(m_mutex);
                dropClientLocked(Action::Close);
                m_client = fd;
                ++m_acceptedCount;
                m_reader = std::make_unique<FrameReader>(m_cipherOn ? m_cipher.get() : nullptr);
                m_framingError = false;
                m_changed.notify_all();
            }
            continue;
        }
        if (client < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_client != client)
                continue;
            // Writes first, so an action queued behind them (close, reset) keeps its place.
            if (!m_out.empty() && !flushLocked())
                continue;
        }
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR))
            receive(client, buf);
    }
}
} // namespace Standin
