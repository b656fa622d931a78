#include "client/core/clientsocket/ClientSocket.h"

#include "client/core/clientsocket/CClientSocketFactory.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"
#include "client/core/link/IClientLink.h"
#include "client/core/route/LinkErrorFile.h"
#include "platform/window/MessageQueue.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace
{
// A copy of the text that lives as long as the posted message, so the main
// window's handlers can still read it.
std::shared_ptr<std::string> copyText(const char* text)
{
    try
    {
        return text ? std::make_shared<std::string>(text) : nullptr;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

std::intptr_t textParam(const std::shared_ptr<std::string>& s)
{
    return s ? reinterpret_cast<std::intptr_t>(s->c_str()) : 0;
}
} // namespace

ClientSocket::ClientSocket(ReceivedPacketQueue& queue) : m_queue(queue) {}

ClientSocket::~ClientSocket()
{
    shutdown();
}

void ClientSocket::shutdown()
{
    // The link (and its socket) goes before the proxy window that serves it.
    if (m_link)
        m_link->release();
    m_link = nullptr;
    if (IClientSocketFactory* factory = m_factoryHolder.getFactory())
        factory->releaseAll();
    m_factoryHolder.setFactory(nullptr);
}

bool ClientSocket::init(Platform::WindowHandle mainWindow)
{
    m_connected = 0;
    m_mainWindow = mainWindow;
    IClientSocketFactory* factory = nullptr;
    if (!getClientSocketFactory(&factory) || !factory)
    {
        m_factoryHolder.setFactory(nullptr);
        return false;
    }
    m_factoryHolder.setFactory(factory);
    m_link = factory->createLink(0, this);
    return m_link != nullptr;
}

int ClientSocket::connect(const char* host, std::int32_t port, const ProxySettings& proxy)
{
    return m_link ? m_link->connect(host, port, &proxy) : 0;
}

void ClientSocket::close()
{
    if (m_link)
        m_link->close();
}

int ClientSocket::send(const void* data, std::int32_t length)
{
    return m_link ? m_link->send(data, length) : 0;
}

void ClientSocket::onConnectFailed(std::int32_t, const char* text, std::int32_t code)
{
    m_connected = 0;
    auto copy = copyText(text);
    std::intptr_t p = textParam(copy);
    Platform::MessageQueue::post(m_mainWindow, MsgConnectFailed, static_cast<std::uintptr_t>(p), code, std::move(copy));
}

void ClientSocket::onConnected(std::int32_t)
{
    m_connected = 1;
    Platform::MessageQueue::post(m_mainWindow, MsgConnected, 0, 0);
}

int ClientSocket::onData(std::int32_t, const std::uint8_t* data, std::int32_t length)
{
    if (!data || length <= 0)
        return 1;
    if (!m_queue.stageReceivedPacket(data, static_cast<std::uint32_t>(length)))
        LinkErrorFile::write("ClientSocket: no memory for a received packet of %d bytes, dropped", length);
    return 1;
}

void ClientSocket::onFrames(std::int32_t, const std::uint8_t* frames, std::int32_t bytes, std::int32_t count)
{
    if (!frames || bytes <= 0 || count <= 0)
        return;
    if (m_queue.stageFrames(frames, static_cast<std::uint32_t>(bytes), static_cast<std::uint32_t>(count)))
        return;
    for (std::int32_t at = 0; count > 0 && at + 4 <= bytes; --count)
    {
        const std::int32_t size = frames[at] | (frames[at + 1] << 8);
        LinkErrorFile::write("ClientSocket: no memory for a received packet of %d bytes, dropped", size - 2);
        at += size + 2;
    }
}

void ClientSocket::onDataEnd(std::int32_t)
{
    if (!m_queue.flushStaged())
        LinkErrorFile::write("ClientSocket: no memory to queue the received packets, dropped");
}

void ClientSocket::onError(std::int32_t, const char* text, std::int32_t code)
{
    m_connected = 0;
    auto copy = copyText(text);
    std::intptr_t p = textParam(copy);
    Platform::MessageQueue::post(m_mainWindow, MsgLinkError, static_cast<std::uintptr_t>(code), p, std::move(copy));
}

void ClientSocket::release()
{
    // A member of the registry: it is destroyed with it, never through its link.
}
