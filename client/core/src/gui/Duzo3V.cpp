#include "client/core/gui/Duzo3V.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/entity/IEntity.h"
#include "client/ui/IGuiWindows.h"
#include "client/ui/ISysOperation.h"
#include "platform/window/NativeWindow.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

namespace
{
const std::uint32_t kTab = 0x0F;
const std::uint32_t kF11 = 0x57;
const std::int32_t kPropLevel = 18;
const char* const kMapTip = "MMap/Main/CS/Tip";

// Key-downs while Alt is held never reach the window (bit 29 of a key message is Alt).
bool altKeyDownFilter(const Platform::WindowMessage& msg)
{
    const bool keyDown = msg.id == Platform::MSG_KEYDOWN || msg.id == Platform::MSG_SYSKEYDOWN;
    return !(keyDown && ((static_cast<std::uint32_t>(msg.lParam) >> 29) & 1));
}

std::uint32_t keyOf(const void* data)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}
} // namespace

Duzo3V::Duzo3V(IGlobalProvider& provider) : m_provider(provider) {}

Duzo3V::~Duzo3V()
{
    if (m_hooked)
        Platform::NativeWindow::setKeyFilter(Platform::NativeWindow::KeyFilter());
}

void Duzo3V::init()
{
    if (Tessel::EventServer* events = m_provider.getEventServer())
    {
        Tessel::EventServerDelegatePtr create(
            new Tessel::EventServerDelegateTemplate<Duzo3V>(&Duzo3V::onMainPlayerCreate, this));
        events->subscribe(EVENT_MAINPLAYER_CREATE, &create);
        Tessel::EventServerDelegatePtr destroy(
            new Tessel::EventServerDelegateTemplate<Duzo3V>(&Duzo3V::onMainPlayerDestroy, this));
        events->subscribe(EVENT_MAINPLAYER_DESTROY, &destroy);
    }
    Platform::NativeWindow::setKeyFilter(&altKeyDownFilter);
    m_hooked = true;
}

void Duzo3V::subscribeKeys(bool subscribe)
{
    Tessel::ClientMsgServer* server = m_provider.getClientMsgServer();
    if (!server)
        return;
    const struct
    {
        std::uint32_t id;
        std::int32_t (Duzo3V::*method)(std::uint32_t, const void*, std::int32_t);
    } keys[] = {{MSG_KEY_UP_GAME, &Duzo3V::onKeyUpGame}, {MSG_KEY_UP, &Duzo3V::onKeyUp}, {MSG_KEY_DOWN, &Duzo3V::onKeyDown}};
    for (const auto& key : keys)
    {
        Tessel::ClientMsgServerDelegatePtr holder(new Tessel::ClientMsgServerDelegateTemplate<Duzo3V>(key.method, this));
        if (subscribe)
            server->subscribe(key.id, &holder);
        else
            server->unsubscribe(key.id, &holder);
    }
}

std::int32_t Duzo3V::onMainPlayerCreate(const Tessel::EventData*)
{
    subscribeKeys(true);
    return 0;
}

std::int32_t Duzo3V::onMainPlayerDestroy(const Tessel::EventData*)
{
    subscribeKeys(false);
    return 0;
}

std::int32_t Duzo3V::onKeyUpGame(std::uint32_t, const void*, std::int32_t)
{
    return 0;
}

std::int32_t Duzo3V::onKeyUp(std::uint32_t, const void* data, std::int32_t)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return 0;
    const std::uint32_t key = keyOf(data);
    if (key == kTab)
    {
        // The world map's own toggle comes with its window rules; its level tip is shown here.
        if (IGuiWindows* windows = m_provider.getGuiWindows())
        {
            const std::int32_t level = player->getPropInt(kPropLevel, 0);
            windows->setVisible(kMapTip, level >= 10 && level <= 20);
        }
    }
    else if (key == kF11)
    {
        if (ISysOperation* settings = m_provider.getSysOperation())
            settings->toggleInterface();
    }
    // The Alt combinations act through windows and battle systems that come with their
    // features.
    return 0;
}

std::int32_t Duzo3V::onKeyDown(std::uint32_t, const void*, std::int32_t)
{
    // Alt's world-map state and Escape's window rules come with those windows.
    return 0;
}
