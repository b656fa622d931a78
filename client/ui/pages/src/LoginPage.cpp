#include "client/pages/LoginPage.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/login/LoginRoadData.h"
#include "client/core/msghandler/ReceivedMsgDispatcher.h"
#include "client/core/page/IPageManager.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/ISceneSound.h"
#include "tessel/cfgreader/IniConfig.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <cinttypes>

namespace
{
const char* const kForm = "TmpCreateActor";
const char* const kNameStatic = "TmpCreateActor/NameStatic";
const char* const kNameEdit = "TmpCreateActor/NameEdit";
const char* const kSubmit = "TmpCreateActor/submit";
const char* const kMessageBox = "TmpMessageBox";
const char* const kMessageText = "TmpMessageBoxText";
const char* const kMessageOk = "TmpMessageBoxBtnOK";
const char* const kMessageClose = "TmpMessageBox/Close";
const std::int32_t kChangingLine = 2;

const PageSubscription<LoginPage> kSubscriptions[] = {
    {ClientSocket::MsgConnectFailed, &LoginPage::onConnectFailed},
    {ClientSocket::MsgConnected, &LoginPage::onConnected},
    {ClientSocket::MsgLinkError, &LoginPage::onClosed},
    {ReceivedMsgDispatcher::ReceivedPacketMsg, &LoginPage::onPacket},
};
} // namespace

void LoginPage::setFiles(std::string gameIni, std::string versionIni)
{
    m_gameIni = std::move(gameIni);
    m_versionIni = std::move(versionIni);
}

void LoginPage::subscribeAll(bool on)
{
    subscribePage(m_context.provider().getClientMsgServer(), this, kSubscriptions, on);
}

bool LoginPage::setInstanceAllowed(bool allowed)
{
    m_instanceAllowed = allowed;
    return true;
}

void LoginPage::loadScript()
{
    m_context.runScript("LuaScript/UI/Login.lua");
    if (IPageWindows* windows = m_context.windows())
        windows->setProperty(kNameEdit, "MouseCursorImage", "");
}

void LoginPage::subscribeForm()
{
    IPageWindows* windows = m_context.windows();
    if (!windows)
    {
        CLIENT_LOG_E("[LoginPage::subscribeForm]no GUI");
        return;
    }
    windows->subscribe(kSubmit, "MouseClick", pageSlot(*this, &LoginPage::onSubmit));
    windows->subscribe(kMessageOk, "MouseClick", pageSlot(*this, &LoginPage::onMessageBoxButton));
    windows->subscribe(kMessageClose, "MouseClick", pageSlot(*this, &LoginPage::onMessageBoxButton));
}

std::int32_t LoginPage::launcherValue() const
{
    Tessel::IniConfig game;
    // Through the "Config" group when it knows the file, else config/ of the client folder.
    bool loaded = game.load(m_gameIni.c_str());
    if (!loaded && m_gameIni.find('/') == std::string::npos)
        loaded = game.loadFile(("config/" + m_gameIni).c_str());
    if (!loaded)
    {
        CLIENT_LOG_E("没有配置文件game.ini");
        return -1;
    }
    return game.getInt("userLancher", "value", 1);
}

void LoginPage::showMessage(const std::string& text)
{
    IPageWindows* windows = m_context.windows();
    if (!windows)
    {
        CLIENT_LOG_E("[LoginPage::showMessage]no GUI: %s", text.c_str());
        return;
    }
    windows->setText(kMessageText, text);
    windows->setProperty(kMessageText, "HorzFormatting", "HorzCentred");
    windows->setVisible(kMessageBox, true);
    windows->moveToFront(kMessageBox);
    windows->setAlwaysOnTop(kMessageBox, true);
}

void LoginPage::setMessageBoxVisible(bool visible)
{
    if (IPageWindows* windows = m_context.windows())
        windows->setVisible(kMessageBox, visible);
}

void LoginPage::showForm(bool show)
{
    const std::int32_t value = launcherValue();
    IPageWindows* windows = m_context.windows();
    if (value < 0 || !windows)
        return;
    if (value == 1)
    {
        for (const char* name : {kNameStatic, kNameEdit, kSubmit})
            windows->setVisible(name, false);
        windows->setAlwaysOnTop(kForm, true);
        windows->moveToFront(kForm);
        windows->setVisible(kForm, show);
        return;
    }
    for (const char* name : {kNameStatic, kNameEdit, kSubmit})
        windows->setVisible(name, true);
}

void LoginPage::connectToLoginServer()
{
    m_context.connectToLoginServer("连接服务器:%s:%d!");
}

void LoginPage::enter()
{
    subscribeAll(true);
    IGlobalProvider& provider = m_context.provider();
    if (provider.getLoginState() == kChangingLine)
    {
        m_context.closeSocket();
        connectToLoginServer();
        return;
    }
    IGameWorld3d* world = provider.getGameWorld3d();
    if (world)
    {
        world->unloadScene3D();
        if (world->loadScene3D("003D_xuanren.page", 0, 0, 0, nullptr) != 0)
            CLIENT_LOG_E("[LoginPage::enter]log-in scene not loaded");
    }
    else
        CLIENT_LOG_E("[LoginPage::enter]no 3D world");
    if (ISceneSound* sound = provider.getSceneSound())
        sound->play("newGameMusic3");
    m_context.placeSelectCamera();

    if (!m_instanceAllowed)
    {
        showForm(false);
        showMessage("你已开启2个游戏，无法再开启更多游戏！");
        return;
    }
    showForm(true);
    if (launcherValue() == 1)
        connectToLoginServer();
}

void LoginPage::leave()
{
    subscribeAll(false);
    showForm(false);
    setMessageBoxVisible(false);
    if (!m_instanceAllowed)
    {
        if (IGameWorld3d* world = m_context.provider().getGameWorld3d())
            world->unloadScene3D();
        m_context.postQuit();
    }
}

bool LoginPage::onSubmit(const std::string&)
{
    IPageWindows* windows = m_context.windows();
    if (!windows)
        return false;
    m_accountText = windows->getText(kNameEdit);
    if (m_accountText.empty())
    {
        windows->setText(kMessageText, "请输入角色名字");
        windows->setAlwaysOnTop(kMessageBox, true);
        windows->setVisible(kMessageBox, true);
        return true;
    }
    connectToLoginServer();
    return true;
}

bool LoginPage::onMessageBoxButton(const std::string&)
{
    setMessageBoxVisible(false);
    if (IGameWorld3d* world = m_context.provider().getGameWorld3d())
        world->unloadScene3D();
    m_context.postQuit();
    return true;
}

std::int32_t LoginPage::onConnectFailed(std::uint32_t, const void*, std::int32_t)
{
    showMessage("连接服务器失败");
    CLIENT_LOG_E("连接服务器失败!");
    return 0;
}

std::int32_t LoginPage::onClosed(std::uint32_t, const void*, std::int32_t)
{
    TESSEL_LOG(Client::instance(), Tessel::LOG_N, "与登陆服断开连接!");
    return 0;
}

std::int32_t LoginPage::onConnected(std::uint32_t, const void*, std::int32_t)
{
    TESSEL_LOG(Client::instance(), Tessel::LOG_N, "连接登陆服OK!");
    Tessel::IniConfig versionFile;
    if (!versionFile.loadFile(m_versionIni.c_str()))
    {
        // Waiting silently would leave the player before a screen that never moves on.
        CLIENT_LOG_E("没有配置文件version.ini");
        m_context.closeSocket();
        showMessage("请重启游戏，更新后再尝试");
        return 0;
    }
    const Tessel::String version = versionFile.getString("VERSION", "version", "");
    LaunchBlock* launch = m_context.provider().getLaunchData();
    if (!launch)
    {
        CLIENT_LOG_E("[LoginPage]no launch data, no ticket sent");
        return 0;
    }
    IPageWindows* windows = m_context.windows();
    const std::string account = windows ? windows->getText(kNameEdit) : std::string();
    const LoginCodec::Bytes part0 = LoginCodec::loginTicketPart0(*launch);
    const LoginCodec::Bytes part1 =
        LoginCodec::loginTicketPart1(*launch, LoginCodec::accountNumber(account), version.c_str());
    m_context.send(part0.data(), part0.size(), "LoginTicket 0");
    m_context.send(part1.data(), part1.size(), "LoginTicket 1");
    return 0;
}

std::int32_t LoginPage::onPacket(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 2)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (bytes[0] != LoginMsg::LoginModule)
        return 0;
    const void* payload = bytes + 2;
    const std::int32_t size = length - 2;
    switch (bytes[1])
    {
    case LoginMsg::SessionCheckResult:
        onSessionCheck(payload, size);
        break;
    case LoginMsg::LineChoiceTimeout:
        refuse("超时选择分线服，请重新登录...");
        break;
    case LoginMsg::LoginExtraData:
    {
        LoginCodec::ExtraData extra;
        if (LoginCodec::readExtraData(payload, size, extra))
        {
            m_context.provider().setClientAddress(reinterpret_cast<const char*>(extra.record16));
            m_context.provider().setLoginReplyFlag(extra.flag);
        }
        break;
    }
    case LoginMsg::VersionRejected:
        refuse("请重启游戏，更新后再尝试");
        break;
    default:
        break;
    }
    return 0;
}

void LoginPage::refuse(const char* text)
{
    m_context.closeSocket();
    showMessage(text);
}

void LoginPage::onSessionCheck(const void* data, std::int32_t length)
{
    LoginCodec::SessionCheck check;
    if (!LoginCodec::readSessionCheck(data, length, check))
        return;
    if (check.result == 1)
        return refuse("状态异常，请重新登录");
    if (check.result == 2)
        return refuse("账号已在线");
    if (check.result != 0)
        return refuse("登陆失败");
    LoginRoadData& road = LoginRoadData::instance();
    road.lines = check.lines;
    road.session = check.session;
    // The key id is a credential of the session: only its low digits go to the log.
    TESSEL_LOG(Client::instance(), Tessel::LOG_N,
               "onLoginServerCheckSessionKeyResult m_keyID[****%04" PRId64 "] LineServerName[%s]",
               static_cast<std::int64_t>(check.session.keyId % 10000 < 0 ? -(check.session.keyId % 10000)
                                                                          : check.session.keyId % 10000),
               check.lineServerName.c_str());
    IGlobalProvider& provider = m_context.provider();
    if (check.lineServerName.empty())
    {
        const LoginCodec::Bytes start = LoginCodec::empty(LoginMsg::LoginModule, LoginMsg::LineChoiceStart);
        m_context.send(start.data(), start.size(), "LineChoiceStart");
        provider.setDisconnected(false);
    }
    else
        provider.setDisconnected(true);
    if (IPageManager* pages = provider.getPageManager())
        pages->switchTo(PageActor);
}
