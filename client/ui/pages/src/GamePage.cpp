#include "client/pages/GamePage.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/core/msghandler/ReceivedMsgDispatcher.h"
#include "client/core/page/IPageManager.h"
#include "client/pages/ActorPage.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/scene/IGameScene.h"
#include "client/scene/ISceneSound.h"
#include "client/ui/IMessageBoxMgr.h"
#include "client/ui/ISysOperation.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/msgserver/MsgServer.h"

#include <cstdio>
#include <memory>

namespace
{
const char* const kWeather = "TmpTestWeather";
const std::int32_t kChangingLine = 2;

const PageSubscription<GamePage> kSubscriptions[] = {
    {ClientSocket::MsgConnectFailed, &GamePage::onConnectFailed},
    {ClientSocket::MsgConnected, &GamePage::onConnected},
    {ClientSocket::MsgLinkError, &GamePage::onClosed},
    {ReceivedMsgDispatcher::ReceivedPacketMsg, &GamePage::onPacket},
};

void toggleSettings(IGlobalProvider& provider)
{
    if (ISysOperation* settings = provider.getSysOperation())
        settings->toggleInterface();
    else
        CLIENT_LOG_E("[GamePage]no system settings");
}

void leaveWorld(IGlobalProvider& provider)
{
    provider.setMainPlayer(nullptr);
    if (IGameScene* scene = provider.getGameScene())
        scene->clearEntities();
}
} // namespace

void GamePage::subscribeAll(bool on)
{
    subscribePage(m_context.provider().getClientMsgServer(), this, kSubscriptions, on);
}

void GamePage::enter()
{
    ISceneSound* sound = m_context.provider().getSceneSound();
    if (!sound || !sound->stop())
        CLIENT_LOG_E("[GamePage::enter]scene music not stopped");
    m_quitting = false;
    if (m_reselectPending)
        toggleSettings(m_context.provider());
    m_reselectPending = false;
    subscribeAll(true);
    IPageWindows* windows = m_context.windows();
    if (windows && windows->loadLayout("TmpTestWeather.layout"))
        windows->setVisible(kWeather, true);
}

void GamePage::leave()
{
    if (IPageWindows* windows = m_context.windows())
        windows->destroyWindow(kWeather);
    subscribeAll(false);
}

void GamePage::onQuitRequest()
{
    if (m_reselectPending)
        return;
    const LoginCodec::Bytes msg = LoginCodec::empty(LoginMsg::LineModule, LoginMsg::ReselectRequest);
    m_context.send(msg.data(), msg.size(), "ReselectRequest");
    m_reselectPending = true;
}

void GamePage::loadScript()
{
    m_context.runScript("LuaScript/UI/Game.lua");
}

std::int32_t GamePage::onConnectFailed(std::uint32_t, const void*, std::int32_t)
{
    showConfirm("连接服务器失败");
    CLIENT_LOG_E("连接服务器失败!");
    return 0;
}

std::int32_t GamePage::onConnected(std::uint32_t, const void*, std::int32_t)
{
    TESSEL_LOG(Client::instance(), Tessel::LOG_N, "连接服务器OK!");
    return 0;
}

std::int32_t GamePage::onClosed(std::uint32_t, const void*, std::int32_t)
{
    CLIENT_LOG_E("连接关闭!");
    IGlobalProvider& provider = m_context.provider();
    if (m_quitting || provider.getLoginState() == kChangingLine)
        return 0;
    provider.setDisconnected(true);
    leaveWorld(provider);
    IPageManager* pages = provider.getPageManager();
    if (!pages)
        return 0;
    pages->switchTo(PageActor);
    if (auto* actor = dynamic_cast<ActorPage*>(pages->findPage(PageActor)))
        actor->startReconnectTimer(ReconnectIntervalMs);
    return 0;
}

std::int32_t GamePage::onPacket(std::uint32_t, const void* data, std::int32_t length)
{
    Tessel::MsgServer* handlers = m_context.provider().getMsgHandlerTable();
    if (!handlers || !data || length < 2)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    handlers->dispatch(0, bytes[0], bytes[1], bytes + 2, length - 2);
    return 0;
}

void GamePage::onReselectReply(const void* data, std::int32_t length)
{
    if (!data || !checkMsgLength(1, length))
        return;
    m_reselectPending = false;
    if (*static_cast<const std::uint8_t*>(data) != 1)
        return;
    m_reselectPending = true;
    IGlobalProvider& provider = m_context.provider();
    leaveWorld(provider);
    m_context.fireEvent(12);
    IPageManager* pages = provider.getPageManager();
    if (auto* actor = pages ? dynamic_cast<ActorPage*>(pages->findPage(PageActor)) : nullptr)
        actor->setFirstEntry(false);
    toggleSettings(provider);
    if (pages)
        pages->switchTo(PageActor);
}

void GamePage::onDuplicateLogin(const void* data, std::int32_t length)
{
    std::string address;
    if (!LoginCodec::readDuplicateLogin(data, length, address))
        return;
    char text[260];
    std::snprintf(text, sizeof text, "该帐号已在别处登录，登录IP为%s", address.c_str());
    showConfirm(text);
    m_quitting = true;
    m_context.closeSocket();
}

void GamePage::onForcedOffline(const void*, std::int32_t)
{
    showConfirm("服务器强制下线");
    m_quitting = true;
}

void GamePage::showConfirm(const std::string& text)
{
    MessageBoxUI* box = m_context.makeConfirmBox(text, 1);
    IPageWindows* windows = m_context.windows();
    if (!box || !windows)
        return;
    const IPageWindows::Handler clicked = pageSlot(*this, &GamePage::onConfirmClicked);
    for (const std::string& button : {box->getConfirmButton(), box->getCloseButton()})
    {
        if (!button.empty())
            windows->subscribe(button, "MouseClick", clicked);
    }
    box->show(true, false);
}

bool GamePage::onConfirmClicked(const std::string& windowName)
{
    IMessageBoxMgr* boxes = m_context.boxes();
    if (MessageBoxUI* box = boxes ? boxes->findByWindow(windowName) : nullptr)
        boxes->showByName(box->getName(), false, true);
    m_context.postQuit();
    const LoginCodec::Bytes quit = LoginCodec::empty(LoginMsg::LineModule, LoginMsg::ClientQuit);
    m_context.send(quit.data(), quit.size(), "ClientQuit");
    return true;
}
