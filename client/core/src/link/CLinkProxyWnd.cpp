#include "client/core/link/CLinkProxyWnd.h"

#include "client/core/link/CClientClientSocket.h"
#include "client/core/link/LinkEventRecord.h"
#include "client/core/route/CGuard.h"

#include <memory>
#include <new>

namespace
{
std::atomic<CLinkProxyWnd*> g_instance{nullptr};
} // namespace

CCriticalSection& CLinkProxyWnd::getGlobalLinkLock()
{
    static CCriticalSection lock;
    return lock;
}

CLinkProxyWnd* CLinkProxyWnd::getProxyWindow()
{
    if (CLinkProxyWnd* w = g_instance.load())
        return w;
    CGuard guard(&getGlobalLinkLock());
    if (CLinkProxyWnd* w = g_instance.load())
        return w;
    auto* w = new (std::nothrow) CLinkProxyWnd;
    if (!w)
        return nullptr;
    w->m_queue = &Platform::MessageQueue::current();
    w->m_window =
        w->m_queue->createWindow("socket wind", [w](const Platform::WindowMessage& m) { return w->windowProc(m); });
    if (!w->m_route.start())
    {
        w->m_queue->destroyWindow(w->m_window);
        delete w;
        return nullptr;
    }
    g_instance = w;
    return w;
}

void CLinkProxyWnd::releaseProxyWindow()
{
    CGuard guard(&getGlobalLinkLock());
    if (CLinkProxyWnd* w = g_instance.load())
        w->release();
}

CLinkProxyWnd::CLinkProxyWnd() = default;

CLinkProxyWnd::~CLinkProxyWnd() = default;

void CLinkProxyWnd::release()
{
    CGuard guard(&getGlobalLinkLock());
    m_route.stop(3000);
    // Destroying the window drops its pending messages and frees their records.
    if (m_queue && m_window)
        m_queue->destroyWindow(m_window);
    m_window = 0;
    if (g_instance.load() == this)
        g_instance = nullptr;
    delete this;
}

bool CLinkProxyWnd::inUse(std::int32_t index) const
{
    return index >= 0 && index < MaxLinks && m_slots[index].index.load() == index;
}

int CLinkProxyWnd::attach(std::int32_t index, IClientClientSocketSink* link, IClientClientSocket** outSocket)
{
    CGuard guard(&getGlobalLinkLock());
    if (index < 0 || index >= MaxLinks || inUse(index))
        return 0;
    CClientClientSocket* socket = CClientClientSocket::createSocket(index, this, &m_route);
    if (!socket)
        return 0;
    Slot& slot = m_slots[index];
    slot.socket = socket;
    slot.link = link;
    slot.index = index;
    if (outSocket)
        *outSocket = socket;
    return 1;
}

int CLinkProxyWnd::detach(IClientClientSocket* socket)
{
    CGuard guard(&getGlobalLinkLock());
    if (!socket)
        return 0;
    std::int32_t index = socket->getLinkIndex();
    if (!inUse(index) || m_slots[index].socket != socket)
        return 0;
    Slot& slot = m_slots[index];
    slot.index = -1;
    slot.socket = nullptr;
    slot.link = nullptr;
    socket->close();
    return 1;
}

void CLinkProxyWnd::postRecord(std::uintptr_t kind, std::int32_t index, const char* text, std::int32_t code,
                               std::int32_t serial)
{
    std::shared_ptr<LinkEventRecord> record;
    try
    {
        record = std::make_shared<LinkEventRecord>();
        record->index = index;
        record->hasText = text != nullptr;
        if (text)
            record->text = text;
        record->code = code;
        record->serial = serial;
    }
    catch (const std::bad_alloc&)
    {
        return; // the event is dropped
    }
    auto lParam = reinterpret_cast<std::intptr_t>(record.get());
    Platform::MessageQueue::post(m_window, MsgSocketEvent, kind, lParam, std::move(record));
}

void CLinkProxyWnd::onConnectFailed(std::int32_t index, const char* text, std::int32_t code)
{
    if (inUse(index))
        postRecord(EventConnectFailed, index, text, code, 0);
}

void CLinkProxyWnd::onConnected(std::int32_t index)
{
    if (inUse(index))
        postRecord(EventConnected, index, nullptr, 0, 0);
}

void CLinkProxyWnd::onReadable(std::int32_t index)
{
    if (inUse(index))
        Platform::MessageQueue::post(m_window, MsgSocketEvent, EventReadable, index);
}

void CLinkProxyWnd::onError(std::int32_t index, const char* text, std::int32_t code)
{
    if (!inUse(index))
        return;
    // Called by the socket under its own lock, so its serial is the current one.
    IClientClientSocket* socket = m_slots[index].socket;
    postRecord(EventError, index, text, code, socket ? socket->getConnectionSerial() : 0);
}

std::intptr_t CLinkProxyWnd::windowProc(const Platform::WindowMessage& msg)
{
    if (msg.id != MsgSocketEvent)
        return 0;
    CGuard guard(&getGlobalLinkLock());
    if (msg.wParam == EventReadable)
    {
        auto index = static_cast<std::int32_t>(msg.lParam);
        if (inUse(index) && m_slots[index].link)
            m_slots[index].link->onReadable(index);
        return 0;
    }
    const auto* record = reinterpret_cast<const LinkEventRecord*>(msg.lParam);
    if (!record || !inUse(record->index))
        return 0;
    Slot& slot = m_slots[record->index];
    if (!slot.link)
        return 0;
    switch (msg.wParam)
    {
    case EventConnectFailed: slot.link->onConnectFailed(record->index, record->textOrNull(), record->code); break;
    case EventConnected: slot.link->onConnected(record->index); break;
    case EventError:
        // An error that arrives after the link was closed is dropped.
        if (slot.socket && slot.socket->isConnected())
        {
            slot.link->onError(record->index, record->textOrNull(), record->code);
            // The failing connection is closed unless a newer one replaced it meanwhile.
            if (inUse(record->index) && slot.socket && slot.socket->isConnected() &&
                slot.socket->getConnectionSerial() == record->serial)
                slot.socket->close();
        }
        break;
    default: break;
    }
    return 0;
}
