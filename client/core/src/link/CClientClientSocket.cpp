#include "client/core/link/CClientClientSocket.h"

#include "client/core/link/CSocketDataMonitor.h"
#include "client/core/link/IClientClientSocketSink.h"
#include "client/core/route/CGuard.h"
#include "client/core/route/IThreadRoute.h"
#include "client/core/route/LinkErrorFile.h"
#include "platform/net/HostLookup.h"
#include "platform/net/NetError.h"
#include "platform/net/SocketEvent.h"
#include "platform/time/Clock.h"
#include "tessel/string/String.h"

#include <cstring>
#include <new>

namespace
{
const std::int32_t kProxyRefused = 256;
const long kSelectedEvents = Platform::NET_READ | Platform::NET_WRITE | Platform::NET_CONNECT | Platform::NET_CLOSE;

std::size_t fieldLength(const char* field, std::size_t size)
{
    std::size_t n = 0;
    while (n < size && field[n])
        ++n;
    return n;
}
} // namespace

CClientClientSocket* CClientClientSocket::createSocket(std::int32_t index, IClientClientSocketSink* sink,
                                                       IThreadRoute* route)
{
    auto* s = new (std::nothrow) CClientClientSocket;
    if (!s)
        return nullptr;
    s->m_sink = sink;
    s->m_route = route;
    s->m_linkIndex = index;
    std::int32_t id = 0;
    if (!route || !route->addEvent(s, &id))
    {
        LinkErrorFile::write("Client Socket Create failed! 添加事件对象失败");
        s->release();
        return nullptr;
    }
    s->m_eventId = id;
    s->m_event = route->getEventHandle(id);
    if (!s->m_event)
    {
        LinkErrorFile::write("Client Socket Create failed! 无法取得事件对象句柄");
        s->release();
        return nullptr;
    }
    return s;
}

CClientClientSocket::~CClientClientSocket()
{
    close();
    if (m_route && m_eventId != -1)
        m_route->removeEvent(m_eventId);
    m_eventId = -1;
    m_route = nullptr;
}

void CClientClientSocket::release()
{
    delete this;
}

int CClientClientSocket::connect(const char* host, std::int32_t port, const ProxySettings* proxy)
{
    if (!host)
    {
        LinkErrorFile::write("开始进行连接(地址为NULL,%d),出错!!", port);
        return 0;
    }
    // Any TCP port; the old signed 16-bit limit refused 32768 and up.
    if (port < 1 || port > 65535)
    {
        LinkErrorFile::write("开始进行连接(%s,%d),出错!!", host, port);
        return 0;
    }
    CGuard guard(&m_lock);
    std::strncpy(m_host, host, sizeof m_host - 1);
    m_host[sizeof m_host - 1] = '\0';
    m_port = static_cast<std::uint16_t>(port);
    if (proxy)
        m_proxy = *proxy;
    m_state = StateConnectRequested;
    if (m_event)
        m_event->set();
    return 1;
}

void CClientClientSocket::close()
{
    CGuard guard(&m_lock);
    m_state = StateIdle;
    // A handshake waiting on the socket returns at once; its thread closes the socket.
    if (m_handshaking)
        m_socket.shutdown();
    else
        m_socket.close();
    m_sendQueue.clear();
    m_proxy = ProxySettings{};
}

bool CClientClientSocket::isConnected()
{
    CGuard guard(&m_lock);
    return m_state == StateConnected;
}

std::int32_t CClientClientSocket::getState()
{
    CGuard guard(&m_lock);
    return m_state;
}

std::uint32_t CClientClientSocket::getQueueCount()
{
    CGuard guard(&m_lock);
    return static_cast<std::uint32_t>(m_sendQueue.size());
}

std::int32_t CClientClientSocket::getConnectionSerial()
{
    CGuard guard(&m_lock);
    return m_connectionSerial;
}

void CClientClientSocket::setSink(IClientClientSocketSink* sink)
{
    CGuard guard(&m_lock);
    m_sink = sink;
}

int CClientClientSocket::setOption(std::int32_t kind, std::int32_t value, std::int32_t* out)
{
    CGuard guard(&m_lock);
    switch (kind)
    {
    case OptionQueueLimit:
        if (value < 1 || value > 10000000)
            return 0;
        if (out)
            *out = m_queueLimit;
        m_queueLimit = value;
        return 1;
    case OptionGetQueueLimit:
        if (!out)
            return 0;
        *out = m_queueLimit;
        return 1;
    case OptionGetHandle:
        if (!out)
            return 0;
        *out = m_socket.nativeHandle();
        return 1;
    default:
        return 0;
    }
}

void CClientClientSocket::reportConnectFailed(const char* text, std::int32_t code)
{
    if (m_sink)
        m_sink->onConnectFailed(m_linkIndex, text, code);
}

void CClientClientSocket::reportError(const char* text, std::int32_t code)
{
    if (m_state != StateIdle && m_sink)
        m_sink->onError(m_linkIndex, text, code);
    LinkErrorFile::write("错误消息(%s),ErrCode(%d)", text ? text : "无", code);
}

void CClientClientSocket::reportSendFailure(int taken, std::int32_t code)
{
    LinkErrorFile::write("链接(%d)发送数据(%d)失败,ErrCode(%d)", m_socket.nativeHandle(), taken, code);
    reportError("发送数据失败", code);
}

bool CClientClientSocket::parseDottedAddress(const char* text, std::uint8_t out[4])
{
    // Exactly four decimal numbers of 0..255; anything else is not an address
    // (a number over 255 or a fifth part is refused, not wrapped).
    const char* p = text;
    for (int part = 0; part < 4; ++part)
    {
        int value = 0, digits = 0;
        while (*p >= '0' && *p <= '9')
        {
            value = value * 10 + (*p - '0');
            if (++digits > 3)
                return false;
            ++p;
        }
        if (digits == 0 || value > 255)
            return false;
        out[part] = static_cast<std::uint8_t>(value);
        if (part < 3)
        {
            if (*p != '.')
                return false;
            ++p;
        }
    }
    return *p == '\0';
}

bool CClientClientSocket::resolve(const char* name, std::uint8_t out[4])
{
    bool numeric = true;
    int dots = 0;
    for (const char* p = name; *p; ++p)
    {
        if (*p == '.')
            ++dots;
        else if (*p < '0' || *p > '9')
            numeric = false;
    }
    bool ok = (numeric && dots >= 3) ? parseDottedAddress(name, out) : Platform::HostLookup::ipv4(name, out);
    if (!ok)
    {
        Tessel::String text(Tessel::String::fmt, "解析服务器名:%s出错", name);
        reportConnectFailed(text.c_str(), 0);
    }
    return ok;
}

void CClientClientSocket::onEvent(std::int32_t id)
{
    CGuard guard(&m_lock);
    if (id != m_eventId)
        return;
    if (m_state == StateConnectRequested)
    {
        m_state = StateConnecting;
        connectAttempt();
        return;
    }
    if (!m_socket.isOpen())
        return;
    Platform::NetworkEvents ne;
    if (int err = m_socket.enumNetworkEvents(ne))
    {
        reportError("EnumNetworkEvent failed", err);
        return;
    }
    if (ne.events == 0)
        return;
    if (ne.events & Platform::NET_CONNECT)
    {
        if (int err = ne.errors[4])
        {
            reportConnectFailed("服务器地址不正确或服务器不在运行，请稍候再试", err);
            return;
        }
        m_state = StateConnected;
        if (m_sink)
            m_sink->onConnected(m_linkIndex);
    }
    if (m_state != StateConnected)
        return;
    if (ne.events & Platform::NET_READ)
    {
        if (ne.errors[0])
            reportConnectFailed("接收数据出错", ne.errors[0]);
        else if (m_sink)
            m_sink->onReadable(m_linkIndex);
    }
    if (ne.events & Platform::NET_WRITE)
    {
        if (ne.errors[1])
            reportConnectFailed("发送数据出错", ne.errors[1]);
        else
            flushQueue();
    }
    if (ne.events & Platform::NET_CLOSE)
        reportError("与服务器失去联系", ne.errors[5]);
}

void CClientClientSocket::connectAttempt()
{
    std::uint8_t address[4];
    if (!resolve(m_host, address))
        return;
    m_socket.close();
    // Bytes queued for an earlier connection never go out on this one.
    m_sendQueue.clear();
    int err = m_socket.open();
    ++m_connectionSerial;
    if (err)
    {
        reportConnectFailed("WSASocket() error", err);
        return;
    }
    // The framer reads until would-block, so one read event a burst is enough.
    m_socket.setDrainReads(true);
    if (m_socket.setKeepAlive(true))
    {
        m_socket.close();
        LinkErrorFile::write("set socket option keepalive failed!!!");
        return;
    }
    if (m_socket.setSendBuffer(65535))
    {
        m_socket.close();
        LinkErrorFile::write("set socket sendbuffer failed!!!");
        return;
    }

    if (!m_proxy.enabled)
    {
        if ((err = m_socket.selectEvents(m_event, kSelectedEvents)))
        {
            reportConnectFailed("WSAEventSelect() error", err);
            return;
        }
        err = m_socket.connect(address, m_port);
        if (err)
        {
            LinkErrorFile::write("connect %s:%d failed!!! error code(%d)", m_host, m_port, err);
            if (err != Platform::NetError::WouldBlock)
                reportConnectFailed("无法连接服务器", err);
        }
        return;
    }

    char proxyHost[sizeof m_proxy.host + 1] = {};
    std::memcpy(proxyHost, m_proxy.host, sizeof m_proxy.host);
    std::uint8_t proxyAddress[4];
    if (!resolve(proxyHost, proxyAddress))
        return;

    // The handshake may wait on the proxy for its whole time limit: it runs without the
    // lock (the main thread's send, receive and close must not wait behind it), on
    // copies of what it needs. close() meanwhile only shuts the socket down.
    const ProxySettings proxy = m_proxy;
    const std::uint16_t port = m_port;
    const std::int32_t serial = m_connectionSerial;
    m_handshaking = true;
    m_lock.leave();
    const bool shook = proxyHandshake(proxy, proxyAddress, address, port);
    m_lock.enter();
    m_handshaking = false;
    if (m_state != StateConnecting || m_connectionSerial != serial)
    {
        // Closed (or asked to connect again) while the handshake ran.
        if (m_state == StateIdle)
            m_socket.close();
        LinkErrorFile::write("代理服务器握手被中止(%s:%d)", m_host, port);
        return;
    }
    if (!shook)
    {
        reportConnectFailed(m_handshakeFailText, m_handshakeFailCode);
        return;
    }
    if ((err = m_socket.selectEvents(m_event, kSelectedEvents)))
    {
        reportConnectFailed("WSAEventSelect() error", err);
        return;
    }
    // The connection is up once the handshake is done; no connect event follows.
    m_state = StateConnected;
    if (m_sink)
        m_sink->onConnected(m_linkIndex);
}

bool CClientClientSocket::proxyHandshake(const ProxySettings& proxy, const std::uint8_t proxyAddress[4],
                                         const std::uint8_t address[4], std::uint16_t port)
{
    const std::int32_t limit = proxy.handshakeTimeoutMs > 0 ? proxy.handshakeTimeoutMs : 10000;
    m_handshakeDeadline = Platform::Clock::tickMs() + limit;
    if (int err = m_socket.setBlocking(false))
        return handshakeFailed("ioctlsocket() error", err);
    int err = m_socket.connect(proxyAddress, proxy.port);
    if (err == Platform::NetError::WouldBlock)
    {
        if (!waitSocket(true))
            return handshakeFailed("与代理服务器连接出错", m_handshakeFailCode);
        err = m_socket.pendingError();
    }
    if (err)
        return handshakeFailed("与代理服务器连接出错", err);
    if (proxy.kind == ProxySettings::KindSocks5)
        return socks5Handshake(proxy, address, port);
    if (proxy.kind == ProxySettings::KindSocks4)
        return socks4Handshake(address, port);
    return true;
}

bool CClientClientSocket::handshakeFailed(const char* text, std::int32_t code)
{
    m_handshakeFailText = text;
    m_handshakeFailCode = code;
    return false;
}

bool CClientClientSocket::waitSocket(bool forWrite)
{
    // In short steps, so that a route asked to stop is not kept waiting.
    for (;;)
    {
        const std::int64_t left = m_handshakeDeadline - Platform::Clock::tickMs();
        if (left <= 0)
        {
            LinkErrorFile::write("代理服务器在规定时间内没有应答");
            m_handshakeFailCode = Platform::NetError::TimedOut;
            return false;
        }
        if (m_route && m_route->isStopRequested())
        {
            m_handshakeFailCode = Platform::NetError::Interrupted;
            return false;
        }
        int err = m_socket.wait(forWrite, static_cast<int>(left < 100 ? left : 100));
        if (err == 0)
            return true;
        if (err != Platform::NetError::TimedOut)
        {
            m_handshakeFailCode = err;
            return false;
        }
    }
}

bool CClientClientSocket::sendExact(const void* data, int length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    int done = 0;
    while (done < length)
    {
        if (!waitSocket(true))
            return false;
        int taken = 0;
        int err = m_socket.send(bytes + done, length - done, taken);
        done += taken;
        if (err && err != Platform::NetError::WouldBlock)
        {
            m_handshakeFailCode = err;
            return false;
        }
    }
    return true;
}

bool CClientClientSocket::receiveExact(void* buffer, int length)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    int done = 0;
    while (done < length)
    {
        if (!waitSocket(false))
            return false;
        int got = 0;
        int err = m_socket.receive(bytes + done, length - done, got);
        if (err == Platform::NetError::WouldBlock)
            continue;
        if (err || got == 0)
        {
            m_handshakeFailCode = err;
            return false;
        }
        done += got;
    }
    return true;
}

bool CClientClientSocket::socks5Handshake(const ProxySettings& proxy, const std::uint8_t address[4], std::uint16_t port)
{
    const std::size_t userLength = fieldLength(proxy.user, sizeof proxy.user);
    const std::size_t passwordLength = fieldLength(proxy.password, sizeof proxy.password);
    std::uint8_t buf[300];

    const std::uint8_t hello[3] = {5, 1, static_cast<std::uint8_t>(userLength ? 2 : 0)};
    if (!sendExact(hello, 3))
        return handshakeFailed("请求代理服务器失败", 0);
    if (!receiveExact(buf, 2))
        return handshakeFailed("接收代理服务器应答失败", 0);
    if (buf[0] != 5)
        return handshakeFailed("接收代理服务器应答失败,Error 1", kProxyRefused);
    if (buf[1] == 2)
    {
        std::size_t n = 0;
        buf[n++] = 1;
        buf[n++] = static_cast<std::uint8_t>(userLength);
        std::memcpy(buf + n, proxy.user, userLength);
        n += userLength;
        buf[n++] = static_cast<std::uint8_t>(passwordLength);
        std::memcpy(buf + n, proxy.password, passwordLength);
        n += passwordLength;
        if (!sendExact(buf, static_cast<int>(n)))
            return handshakeFailed("向代理服务器发送身份验证失败", 0);
        if (!receiveExact(buf, 2))
            return handshakeFailed("接收代理服务器身份验证应答失败", kProxyRefused);
        if (buf[0] != 1)
            return handshakeFailed("您的通往代理服务器的身份可能有错", kProxyRefused);
        if (buf[1] != 0)
            return handshakeFailed("请重新输入您通向代理服务器的用户名和密码", kProxyRefused);
    }
    else if (buf[1] != 0)
        return handshakeFailed("代理服务器拒绝请求", kProxyRefused);

    const std::uint8_t request[10] = {5,          1,          0,          1,
                                      address[0], address[1], address[2], address[3],
                                      static_cast<std::uint8_t>(port >> 8), static_cast<std::uint8_t>(port)};
    if (!sendExact(request, 10))
        return handshakeFailed("请求代理服务器与远程连接失败", 0);
    if (!receiveExact(buf, 4))
        return handshakeFailed("接收代理服务器对于连接的应答失败", 0);
    if (buf[0] != 5)
        return handshakeFailed("接收代理服务器对于连接的应答失败,Error 1", kProxyRefused);
    if (buf[1] != 0)
        return handshakeFailed("代理服务器拒绝向远程连接的请求", kProxyRefused);

    // The bound address of the answer, read with the length of its type.
    int rest = 0;
    switch (buf[3])
    {
    case 1: rest = 4 + 2; break;
    case 4: rest = 16 + 2; break;
    case 3:
        if (!receiveExact(buf + 4, 1))
            return handshakeFailed("接收代理服务器数据过程中出现异常,Error 1", 0);
        rest = buf[4] + 2;
        break;
    default:
        return handshakeFailed("接收代理服务器数据过程中出现异常,Error 1", kProxyRefused);
    }
    if (!receiveExact(buf + 5, rest))
        return handshakeFailed("接收代理服务器数据过程中出现异常,Error 1", 0);
    return true;
}

bool CClientClientSocket::socks4Handshake(const std::uint8_t address[4], std::uint16_t port)
{
    const std::uint8_t request[9] = {4,          1,          static_cast<std::uint8_t>(port >> 8),
                                     static_cast<std::uint8_t>(port),
                                     address[0], address[1], address[2], address[3], 0};
    if (!sendExact(request, 9))
        return handshakeFailed("请求代理服务器与远程连接失败", 0);
    std::uint8_t reply[8];
    if (!receiveExact(reply, 8))
        return handshakeFailed("接收代理服务器对于连接的应答失败", 0);
    if (reply[0] != 0)
        return handshakeFailed("接收代理服务器对于连接的应答失败", kProxyRefused);
    if (reply[1] != 90)
        return handshakeFailed("代理服务器拒绝连接或连接失败", kProxyRefused);
    return true;
}

bool CClientClientSocket::queueChunk(const std::uint8_t* data, std::uint32_t length)
{
    Chunk c;
    c.length = length;
    c.data.reset(new (std::nothrow) std::uint8_t[(length / 64 + 1) * 64]);
    if (!c.data)
    {
        reportError("发送数据时内存不足", 0);
        return false;
    }
    std::memcpy(c.data.get(), data, length);
    m_sendQueue.push_back(std::move(c));
    return true;
}

int CClientClientSocket::send(const void* data, std::int32_t length)
{
    CGuard guard(&m_lock);
    if (m_state != StateConnected)
        return 0;
    if (!data || length <= 0)
        return 0;
    if (m_sendQueue.size() > static_cast<std::size_t>(m_queueLimit))
    {
        reportError("数据包累积过多，关闭当前连接", 0);
        return 0;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!m_sendQueue.empty())
        return queueChunk(bytes, static_cast<std::uint32_t>(length)) ? 1 : 0;

    int taken = 0;
    int err = m_socket.send(bytes, length, taken);
    if (taken > 0)
        CSocketDataMonitor::instance().addSent(static_cast<std::uint32_t>(taken));
    if (err == 0 && taken == length)
        return 1;
    if (err == 0 || err == Platform::NetError::WouldBlock)
        return queueChunk(bytes + taken, static_cast<std::uint32_t>(length - taken)) ? 1 : 0;
    reportSendFailure(taken, err);
    return 0;
}

void CClientClientSocket::flushQueue()
{
    while (m_state == StateConnected && !m_sendQueue.empty())
    {
        Chunk& c = m_sendQueue.front();
        int taken = 0;
        int err = m_socket.send(c.data.get(), static_cast<int>(c.length), taken);
        if (taken > 0)
            CSocketDataMonitor::instance().addSent(static_cast<std::uint32_t>(taken));
        if (err == 0 && static_cast<std::uint32_t>(taken) == c.length)
        {
            m_sendQueue.pop_front();
            continue;
        }
        if (err == 0 && taken > 0)
        {
            std::memmove(c.data.get(), c.data.get() + taken, c.length - static_cast<std::uint32_t>(taken));
            c.length -= static_cast<std::uint32_t>(taken);
            return;
        }
        if (err == 0 || err == Platform::NetError::WouldBlock)
            return;
        reportSendFailure(taken, err);
        return;
    }
}

int CClientClientSocket::receive(void* buffer, std::int32_t* size)
{
    CGuard guard(&m_lock);
    if (m_state != StateConnected)
    {
        reportError("已经关闭连接", 0);
        return 0;
    }
    if (!buffer || !size || *size <= 0)
        return 0;
    int got = 0;
    int err = m_socket.receive(buffer, *size, got);
    if (err == 0 && got == 0)
        return 0;
    if (err == Platform::NetError::WouldBlock)
    {
        *size = 0;
        return 1;
    }
    if (err == Platform::NetError::ConnectionReset)
        return 0; // the close event reports it
    if (err)
    {
        reportError("接收数据出错", err);
        return 0;
    }
    *size = got;
    CSocketDataMonitor::instance().addReceived(static_cast<std::uint32_t>(got));
    return 1;
}
