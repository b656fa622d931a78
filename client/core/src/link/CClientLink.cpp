#include "client/core/link/CClientLink.h"

#include "client/core/link/CLinkProxyWnd.h"
#include "client/core/link/IClientClientSocket.h"
#include "client/core/link/IClientLinkSink.h"
#include "client/core/route/LinkErrorFile.h"

#include <cstring>
#include <new>

IClientLink* CClientLink::createLink(std::int32_t index, IClientLinkSink* sink)
{
    auto* link = new (std::nothrow) CClientLink;
    if (!link)
        return nullptr;
    CLinkProxyWnd* proxy = CLinkProxyWnd::getProxyWindow();
    IClientClientSocket* socket = nullptr;
    if (!proxy || !proxy->attach(index, link, &socket))
    {
        link->release();
        return nullptr;
    }
    link->attachSocket(socket, proxy);
    link->setSink(sink);
    return link;
}

CClientLink::CClientLink() = default;

CClientLink::~CClientLink()
{
    if (m_socket)
    {
        if (m_proxy)
            m_proxy->detach(m_socket);
        m_socket->release();
    }
    m_socket = m_framerSocket = nullptr;
}

void CClientLink::release()
{
    delete this;
}

void CClientLink::attachSocket(IClientClientSocket* socket, CLinkProxyWnd* proxy)
{
    m_socket = socket;
    m_framerSocket = socket;
    m_proxy = proxy;
}

int CClientLink::connect(const char* host, std::int32_t port, const ProxySettings* proxy)
{
    if (!m_socket)
        return 0;
    // A new connection never starts behind bytes left over from the last one.
    emptyBuffer();
    return m_socket->connect(host, port, proxy);
}

void CClientLink::close()
{
    if (!m_socket)
        return;
    m_socket->close();
    m_cipher.setEnabled(false);
    emptyBuffer();
}

int CClientLink::receive(void* buffer, std::int32_t* size)
{
    return m_socket ? m_socket->receive(buffer, size) : 0;
}

void CClientLink::setEncrypt(bool enabled, std::int32_t kind, std::uint32_t key0, std::uint32_t key1)
{
    m_cipher.setEnabled(enabled);
    m_cipher.setKind(kind, key0, key1);
}

int CClientLink::send(const void* data, std::int32_t length)
{
    if (!m_socket || !m_socket->isConnected())
        return -1;
    if (length < 0 || length > MaxSendPayload || (length > 0 && !data))
        return -1;
    const std::uint16_t field = static_cast<std::uint16_t>(length + 2);
    m_sendBuffer[0] = static_cast<std::uint8_t>(field);
    m_sendBuffer[1] = static_cast<std::uint8_t>(field >> 8);
    m_sendBuffer[2] = 0;
    m_sendBuffer[3] = 0;
    if (length > 0)
        std::memcpy(m_sendBuffer + HeaderSize, data, static_cast<std::size_t>(length));
    int n = length;
    if (m_cipher.isEnabled())
        m_cipher.encrypt(m_sendBuffer + HeaderSize, &n);
    return m_socket->send(m_sendBuffer, n + HeaderSize);
}

bool CClientLink::readMore()
{
    std::int32_t size = ReceiveBufferSize - m_writePos;
    if (size <= 0)
        return false;
    if (!m_framerSocket->receive(m_receiveBuffer + m_writePos, &size) || size <= 0)
        return false;
    m_writePos += size;
    return true;
}

std::int32_t CClientLink::fillFrame()
{
    if (!m_framerSocket)
        return 0;
    for (;;)
    {
        while (m_writePos - m_readPos < 2)
        {
            if (m_writePos - m_readPos == 1)
            {
                m_receiveBuffer[0] = m_receiveBuffer[m_readPos];
                m_readPos = 0;
                m_writePos = 1;
            }
            if (!readMore())
                return 0;
        }
        const std::int32_t length = m_receiveBuffer[m_readPos] | (m_receiveBuffer[m_readPos + 1] << 8);
        if (length <= 2 || length + 2 > ReceiveBufferSize)
        {
            LinkErrorFile::write("单个包不允许过大或等于0");
            emptyBuffer();
            return -1;
        }
        if (m_writePos - m_readPos >= length + 2)
            return 1;
        if (m_readPos + length + 2 > ReceiveBufferSize)
        {
            // The packet would not fit behind its start: move what is buffered to the front.
            std::memmove(m_receiveBuffer, m_receiveBuffer + m_readPos, static_cast<std::size_t>(m_writePos - m_readPos));
            m_writePos -= m_readPos;
            m_readPos = 0;
        }
        if (!readMore())
            return 0;
    }
}

std::int32_t CClientLink::extractFrame(std::uint8_t** payload)
{
    *payload = nullptr;
    const std::int32_t filled = fillFrame();
    if (filled <= 0)
        return filled;
    const std::int32_t length = m_receiveBuffer[m_readPos] | (m_receiveBuffer[m_readPos + 1] << 8);
    *payload = m_receiveBuffer + m_readPos + HeaderSize;
    if (m_readPos + length + 2 == m_writePos)
        emptyBuffer();
    else
        m_readPos += length + 2;
    return length - 2;
}

void CClientLink::onReadable(std::int32_t index)
{
    std::int32_t filled;
    for (;;)
    {
        // Every frame whole in the buffer is cut here: plain ones go to the sink as
        // one run, where they lie; fillFrame reads more and refuses bad lengths.
        if (!m_cipher.isEnabled())
        {
            const std::uint8_t* const start = m_receiveBuffer + m_readPos;
            const std::uint8_t* const end = m_receiveBuffer + m_writePos;
            const std::uint8_t* at = start;
            std::int32_t count = 0;
            // Each frame's start depends on the length read at the one before: the
            // length stays unsigned and wide so that step is one load and one add.
            while (end - at >= 2)
            {
                const std::size_t length =
                    static_cast<std::size_t>(at[0]) | (static_cast<std::size_t>(at[1]) << 8);
                if (length <= 2 || length > static_cast<std::size_t>(end - at) - 2)
                    break;
                at += length + 2;
                ++count;
            }
            m_readPos = static_cast<std::int32_t>(at - m_receiveBuffer);
            if (count > 0 && m_sink)
                m_sink->onFrames(index, start, static_cast<std::int32_t>(at - start), count);
        }
        else
        {
            while (m_writePos - m_readPos >= 2)
            {
                std::uint8_t* at = m_receiveBuffer + m_readPos;
                const std::int32_t length = at[0] | (at[1] << 8);
                if (length <= 2 || length + 2 > m_writePos - m_readPos)
                    break;
                m_readPos += length + 2;
                std::int32_t n = length - 2;
                m_cipher.decrypt(at + HeaderSize, &n);
                if (n > 0 && m_sink)
                    m_sink->onData(index, at + HeaderSize, n);
            }
        }
        if (m_readPos == m_writePos)
            emptyBuffer();
        if ((filled = fillFrame()) <= 0)
            break;
    }
    if (m_sink)
        m_sink->onDataEnd(index);
    if (filled < 0)
    {
        if (m_sink)
            m_sink->onError(index, "收到非法数据", 0);
        if (m_socket)
            m_socket->close();
    }
}

void CClientLink::onConnectFailed(std::int32_t index, const char* text, std::int32_t code)
{
    emptyBuffer();
    if (m_socket)
        m_socket->close();
    if (m_sink)
        m_sink->onConnectFailed(index, text, code);
}

void CClientLink::onConnected(std::int32_t index)
{
    if (m_sink)
        m_sink->onConnected(index);
}

void CClientLink::onError(std::int32_t index, const char* text, std::int32_t code)
{
    if (m_sink)
        m_sink->onError(index, text, code);
}
