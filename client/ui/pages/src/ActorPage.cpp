#include "client/pages/ActorPage.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/login/LoginRoadData.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/core/msghandler/ReceivedMsgDispatcher.h"
#include "client/core/page/IPageManager.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/scene/IGameWorld3d.h"
#include "client/ui/ILoadingUI.h"
#include "client/ui/IMessageBoxMgr.h"
#include "client/ui/IUIAnimationCfgWorker.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/timer/ITimeAxis.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
const char* const kShade = "MainPanelShade";
const char* const kSelectLine = "TmpSelectLine";
const char* const kSelectActor = "TmpSelectActor";
const char* const kMessageBox = "TmpMessageBox";
const std::int32_t kChangingLine = 2;

const PageSubscription<ActorPage> kSubscriptions[] = {
    {ClientSocket::MsgConnectFailed, &ActorPage::onConnectError},
    {ClientSocket::MsgConnected, &ActorPage::onConnectOK},
    {ClientSocket::MsgLinkError, &ActorPage::onClosed},
    {ReceivedMsgDispatcher::ReceivedPacketMsg, &ActorPage::onPacket},
};
} // namespace

ActorPage::ActorPage(const PageContext& context)
    : m_context(context), m_lineWindow(*this), m_selectWindow(*this), m_createWindow(*this)
{
}

// The time axis drops the timers of a sink that is gone.
ActorPage::~ActorPage() = default;

void ActorPage::subscribeAll(bool on)
{
    subscribePage(m_context.provider().getClientMsgServer(), this, kSubscriptions, on);
}

bool ActorPage::setTimer(std::uint32_t id, std::uint32_t intervalMs, const char* name)
{
    Tessel::ITimeAxis* axis = m_context.provider().getTimeAxisProxy();
    if (!axis)
    {
        CLIENT_LOG_E("[ActorPage]no time axis, timer %u not set", id);
        return false;
    }
    return axis->setTimer(id, this, intervalMs, name, Tessel::ITimeAxis::Forever);
}

void ActorPage::killTimer(std::uint32_t id)
{
    if (Tessel::ITimeAxis* axis = m_context.provider().getTimeAxisProxy())
        axis->killTimer(id, this);
}

void ActorPage::loadLayouts()
{
    IPageWindows* windows = m_context.windows();
    if (!windows)
    {
        CLIENT_LOG_E("[ActorPage::loadLayouts]no GUI");
        return;
    }
    m_selectWindow.create();
    m_createWindow.create();
    m_lineWindow.create();
}

void ActorPage::enter()
{
    m_context.runScript("LuaScript/UI/Actor.lua");
    if (m_reconnectTimerOn)
    {
        m_reconnectTimerOn = false;
        killTimer(TimerReconnect);
    }
    subscribeAll(true);
    IGlobalProvider& provider = m_context.provider();
    if (provider.isDisconnected())
        return; // waits for the line choice reply or the reconnection timer
    if (provider.getLoginState() == kChangingLine)
    {
        m_loginState = enLoginState_SelectLine;
        m_context.connectToLoginServer(nullptr);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "选择分线,连接登陆服!");
        m_loginState = enLoginState_ConnectLoginServer;
        return;
    }
    showSelectWindow();
    IPageWindows* windows = m_context.windows();
    if (m_firstEntry)
    {
        killTimer(TimerSelectLine);
        setTimer(TimerSelectLine, SelectLineTimeoutMs, "SelectLine Timber");
        m_lineWindow.buildLineWindow();
        if (windows)
            windows->setVisible(kSelectLine, false);
    }
    m_selectedLine = static_cast<std::uint8_t>(LoginRoadData::instance().firstOpenLine());
    if (!m_firstEntry)
        m_loginState = enLoginState_SelectActor;
    else
    {
        if (windows)
        {
            windows->setVisible(kSelectLine, true);
            windows->setVisible("TmpSelectLine/OK", true);
        }
        m_loginState = enLoginState_SelectLine;
        m_step = 1;
    }
    m_firstEntry = true;
}

void ActorPage::leave()
{
    if (m_reconnectTimerOn)
    {
        m_reconnectTimerOn = false;
        killTimer(TimerReconnect);
    }
    subscribeAll(false);
    if (IGameWorld3d* world = m_context.provider().getGameWorld3d())
        world->unloadScene3D();
}

bool ActorPage::ClientClose()
{
    if (m_loginState >= enLoginState_SelectLine && m_loginState <= enLoginState_LoginServerConnected &&
        m_context.provider().getLoginState() != kChangingLine)
    {
        m_loginState = enLoginState_Error_WaitClose;
        m_context.connectToLoginServer(nullptr);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "ActorPage::ClientClose 连接登陆服!");
        return true;
    }
    return false;
}

void ActorPage::startReconnectTimer(std::uint32_t intervalMs)
{
    if (m_reconnectTimerOn)
        killTimer(TimerReconnect);
    setTimer(TimerReconnect, intervalMs, "掉线自动重连LS");
    m_reconnectTimerOn = true;
}

void ActorPage::enterGame()
{
    if (IPageManager* pages = m_context.provider().getPageManager())
        pages->switchTo(PageGame);
    setTimer(TimerEnterGame, 1000, "loading UI");
    loadGameUi();
}

bool ActorPage::loadGameUi()
{
    if (m_uiLoaded)
        return false;
    IMainPlayerProvider* windows = m_context.provider().getMainPlayerProvider();
    if (!windows)
    {
        // No in-game interface in this build: nothing to wait for.
        m_uiLoaded = true;
        return true;
    }
    ILoadingUI* loading = windows->getLoadingUI();
    if (!loading || !loading->show())
        CLIENT_LOG_E("[ActorPage::loadGameUi]no loading screen");
    if (!windows->loadAllLayouts())
    {
        CLIENT_LOG_E("[ActorPage::loadGameUi]game layouts not loaded; going on without them");
        m_uiLoaded = true;
    }
    return true;
}

bool ActorPage::initPanels()
{
    IMainPlayerProvider* windows = m_context.provider().getMainPlayerProvider();
    if (!windows)
        return false;
    if (!windows->initAllPanels())
        CLIENT_LOG_E("[ActorPage]game panels not initialised");
    ILoadingUI* loading = windows->getLoadingUI();
    if (!loading || !loading->setProgress(10.0f))
        CLIENT_LOG_E("[ActorPage]no loading progress");
    return true;
}

std::int32_t ActorPage::onTimer(std::uint32_t id)
{
    switch (id)
    {
    case TimerReconnect:
    {
        LineChoiceReply reply{};
        LoginCodec::setField(reply.name, sizeof reply.name, LoginRoadData::instance().currentLineName);
        reply.result = 1;
        onLineChoiceReply(reply);
        break;
    }
    case TimerSelectLine:
        showNotice("长时间未响应，断开连接");
        if (IPageWindows* windows = m_context.windows())
            windows->setVisible(kSelectLine, false);
        killTimer(TimerSelectLine);
        m_context.closeSocket();
        break;
    case TimerEnterGame:
        if (m_uiLoaded)
        {
            initPanels();
            const LoginCodec::Bytes msg = LoginCodec::enterGame(m_selectedIndex);
            m_context.send(msg.data(), msg.size(), "EnterGame");
            killTimer(TimerEnterGame);
        }
        break;
    case TimerResume:
        if (m_uiLoaded)
        {
            if (m_context.provider().isDisconnected())
            {
                initPanels();
                onLineChoiceReply(m_savedLineReply);
            }
            killTimer(TimerResume);
        }
        break;
    case TimerModelFade:
    case TimerModelAction:
        m_createWindow.onPreviewTimer(id);
        break;
    default:
        break;
    }
    return 0;
}

void ActorPage::sendLineChoice()
{
    LoginRoadData& road = LoginRoadData::instance();
    IGlobalProvider& provider = m_context.provider();
    const std::size_t count = road.lines.size();
    if (provider.getLoginState() == kChangingLine)
    {
        m_selectedLine = static_cast<std::uint8_t>(road.firstOpenLine());
        const LaunchInfo* info = provider.getLaunchInfo();
        const std::size_t target = info ? road.indexOfLine(info->value1 & 0xFFFF) : count;
        if (target < count)
            m_selectedLine = static_cast<std::uint8_t>(target);
    }
    else if (m_selectedLine >= count)
        m_selectedLine = static_cast<std::uint8_t>(road.firstOpenLine());
    if (m_selectedLine >= count)
    {
        CLIENT_LOG_E("[ActorPage::sendLineChoice]no line to choose");
        return;
    }
    const LoginCodec::Bytes msg = LoginCodec::lineChoice(road.session, road.lines[m_selectedLine]);
    m_context.send(msg.data(), msg.size(), "LineChoice");
}

void ActorPage::sendLineLogin()
{
    IGlobalProvider& provider = m_context.provider();
    LineLoginRecord record{};
    const SessionRecord& session = LoginRoadData::instance().session;
    record.keyId = session.keyId;
    std::memcpy(record.sessionData, session.sessionData, sizeof record.sessionData);
    if (const char* address = provider.getClientAddress())
        std::memcpy(record.clientAddress, address, sizeof record.clientAddress);
    if (const char* mac = provider.getMacText())
        std::memcpy(record.macText, mac, sizeof record.macText);
    record.loginReplyFlag = provider.getLoginReplyFlag();
    record.clientType = provider.getClientType();
    const LoginCodec::Bytes msg = LoginCodec::lineLogin(record);
    m_context.send(msg.data(), msg.size(), "LineLogin");
}

void ActorPage::connectToLine(const ServerLineEntry& entry)
{
    m_context.connectTo(LoginCodec::fieldText(entry.ip, sizeof entry.ip), entry.port);
}

void ActorPage::onLineChoiceReply(const LineChoiceReply& reply)
{
    LoginRoadData& road = LoginRoadData::instance();
    IPageWindows* windows = m_context.windows();
    const std::string name = LoginCodec::fieldText(reply.name, sizeof reply.name);
    if (reply.result == 1)
    {
        // The reconnection timer comes here with no connection up: nothing to say goodbye on.
        IClientSocketClient* socket = m_context.provider().getClientSocket();
        if (socket && socket->isConnected())
        {
            const LoginCodec::Bytes leave = LoginCodec::empty(LoginMsg::LoginModule, LoginMsg::LoginServerLeave);
            m_context.send(leave.data(), leave.size(), "LoginServerLeave");
        }
        m_context.closeSocket();
        m_characters.clear();
        const ServerLineEntry* entry = road.findByName(name);
        if (!entry)
        {
            CLIENT_LOG_E("[ActorPage]granted line %s is not in the list", name.c_str());
            // While reconnecting the next firing tries again; otherwise the player would wait forever.
            if (!m_reconnectTimerOn)
                showNotice("选线失败");
            return;
        }
        road.currentLineName = name;
        connectToLine(*entry);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "分线[%s]选择OK,连接分线服!", name.c_str());
        m_loginState = enLoginState_ConnectLineServer;
    }
    else if (reply.result == 2)
    {
        m_context.closeSocket();
        if (windows)
            windows->setVisible(kSelectLine, false);
        showNotice("当前服务器已满，无法登录");
        m_context.connectToLoginServer(nullptr);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "选择分线,连接登陆服!");
        m_loginState = enLoginState_SelectLine;
        m_lineWindow.buildLineWindow();
    }
    else
    {
        m_context.closeSocket();
        if (windows)
            windows->setVisible(kSelectLine, false);
        showNotice("选线失败");
    }
}

void ActorPage::onLineLoginResult(const void* data, std::int32_t length)
{
    LoginCodec::LineLoginResult result;
    if (!LoginCodec::readLineLoginResult(data, length, result))
        return;
    IGlobalProvider& provider = m_context.provider();
    if (result.result == 1)
    {
        provider.setGameLoginFlag(result.preOpenFlag);
        m_loginState = enLoginState_SelectActor;
        killTimer(TimerSelectLine);
        IPageManager* pages = provider.getPageManager();
        if (provider.isDisconnected())
        {
            TESSEL_LOG(Client::instance(), Tessel::LOG_N, "掉线重连，自动进入游戏页面!");
            if (pages)
                pages->switchTo(PageGame);
        }
        else if (provider.getLoginState() == kChangingLine)
        {
            LaunchInfo empty;
            const LaunchInfo* info = provider.getLaunchInfo();
            const LoginCodec::Bytes msg = LoginCodec::changeLineEnter(info ? *info : empty);
            m_context.send(msg.data(), msg.size(), "ChangeLineEnter");
            if (pages)
                pages->switchTo(PageGame);
        }
        return;
    }
    if (provider.getLoginState() == kChangingLine)
    {
        if (IPageManager* pages = provider.getPageManager())
            pages->switchTo(PageLogin);
        return;
    }
    if (result.result == 0)
        showNotice("数据库错误");
    else if (!provider.isDisconnected())
        showNotice(result.text);
    else
    {
        showNotice("断线重连失败");
        provider.setDisconnected(false);
        m_quitAfterNotice = true;
    }
}

void ActorPage::onCharacterList(const void* data, std::int32_t length)
{
    m_characters.clear();
    if (data && length > 0)
    {
        Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
        std::uint8_t count = 0;
        in >> count;
        for (std::uint8_t i = 0; i < count && in.good(); ++i)
        {
            CharacterRecord record;
            in >> record;
            if (!in.good())
                break;
            m_characters.push_back(record);
        }
    }
    IPageWindows* windows = m_context.windows();
    if (!m_inGameLineList)
    {
        if (windows)
        {
            windows->setVisible("TmpSelectLine/OK", true);
            windows->setVisible("TmpSelectLine/ChangeLine", false);
            windows->setVisible("TmpSelectLine/Close", false);
        }
        if (m_step == 1)
            m_context.fireEvent(14);
        else if (m_step == 4)
            m_context.fireEvent(16);
        m_step = 16;
    }
    if (!m_characters.empty())
        refreshActorList();
    m_inGameLineList = false;
    showSelectWindow();
    if (m_characters.empty())
    {
        if (windows)
            windows->fireEvent("TmpSelectActor/CreateActor", "MouseClick");
    }
    else
    {
        openSelectionFromLogin();
        m_context.placeSelectCamera();
    }
    m_createdName.clear();
}

void ActorPage::onChangeLineReply(const void* data, std::int32_t length)
{
    LoginCodec::ChangeLineReply reply;
    if (!LoginCodec::readChangeLineReply(data, length, reply))
        return;
    LoginRoadData& road = LoginRoadData::instance();
    if (reply.result == 1)
    {
        m_context.closeSocket();
        m_characters.clear();
        showSelectWindow();
        if (const ServerLineEntry* entry = road.findByName(reply.name))
        {
            road.currentLineName = reply.name;
            connectToLine(*entry);
            TESSEL_LOG(Client::instance(), Tessel::LOG_N, "分线[%s]换线OK,连接分线服!", reply.name.c_str());
            m_loginState = enLoginState_ConnectLineServer;
            return;
        }
    }
    showNotice("换线失败");
}

void ActorPage::onDuplicateLogin(const void* data, std::int32_t length)
{
    std::string address;
    if (!LoginCodec::readDuplicateLogin(data, length, address))
        return;
    char text[260];
    std::snprintf(text, sizeof text, "该帐号已在别处登录，登录IP为%s", address.c_str());
    showNotice(text);
}

void ActorPage::onInGameLineList(const void* data, std::int32_t length)
{
    m_lineWindow.onInGameLineList(data, length);
}

std::int32_t ActorPage::onConnectOK(std::uint32_t, const void*, std::int32_t)
{
    if (m_reconnectTimerOn)
    {
        m_reconnectTimerOn = false;
        killTimer(TimerReconnect);
        if (IPageWindows* windows = m_context.windows())
            windows->setVisible(kMessageBox, false);
    }
    switch (m_loginState)
    {
    case enLoginState_Error_WaitClose:
    {
        const LoginCodec::Bytes msg = LoginCodec::empty(LoginMsg::LoginModule, LoginMsg::LoginServerLogout);
        m_context.send(msg.data(), msg.size(), "LoginServerLogout");
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "ActorPage::onConnectOK enLoginState_Error_WaitClose quit");
        m_context.postQuit();
        break;
    }
    case enLoginState_ConnectLoginServer:
        sendLineChoice();
        m_loginState = enLoginState_LoginServerConnected;
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "选择分线,连接登陆服成功 !");
        break;
    case enLoginState_ConnectLineServer:
        sendLineLogin();
        m_loginState = enLoginState_LineServerConnected;
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "选择分线,连接分线服成功 !");
        break;
    default:
        break;
    }
    return 0;
}

std::int32_t ActorPage::onConnectError(std::uint32_t, const void*, std::int32_t)
{
    CLIENT_LOG_E("连接服务器失败!");
    if (m_loginState == enLoginState_Error_WaitClose)
    {
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "ActorPage::onConnectError enLoginState_Error_WaitClose quit");
        m_context.postQuit();
        return 0;
    }
    // Nothing retries a failed connect outside the reconnection: tell the player.
    if (!m_reconnectTimerOn && m_loginState >= enLoginState_ConnectLoginServer &&
        m_loginState <= enLoginState_LineServerConnected)
    {
        m_quitAfterNotice = true;
        showNotice("连接服务器失败");
    }
    return 0;
}

std::int32_t ActorPage::onClosed(std::uint32_t, const void*, std::int32_t)
{
    CLIENT_LOG_E("连接关闭!");
    return 0;
}

std::int32_t ActorPage::onPacket(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 2)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const void* payload = bytes + 2;
    const std::int32_t size = length - 2;
    if (bytes[0] == LoginMsg::LineModule)
    {
        switch (bytes[1])
        {
        case LoginMsg::LineLoginResult:
            onLineLoginResult(payload, size);
            break;
        case LoginMsg::CharacterList:
            onCharacterList(payload, size);
            break;
        case LoginMsg::CharacterPageText:
        case LoginMsg::CharacterPageText2:
            showNotice(LoginCodec::readText(payload, size));
            break;
        case LoginMsg::ChangeLineReplyId:
            onChangeLineReply(payload, size);
            break;
        case LoginMsg::DuplicateLogin:
            onDuplicateLogin(payload, size);
            break;
        default:
            break;
        }
        return 0;
    }
    if (bytes[0] != LoginMsg::LoginModule || bytes[1] != LoginMsg::LineChoiceReplyId)
        return 0;
    LineChoiceReply reply;
    if (!LoginCodec::readLineChoiceReply(payload, size, reply))
        return 0;
    if (!m_context.provider().isDisconnected() || m_uiLoaded)
    {
        onLineChoiceReply(reply);
        return 0;
    }
    m_savedLineReply = reply;
    TESSEL_LOG(Client::instance(), Tessel::LOG_N, "掉线重连，自动选择分线,连接登陆服!");
    m_loginState = enLoginState_ConnectLoginServer;
    if (loadGameUi())
        setTimer(TimerResume, 1000, "loading UI");
    return 0;
}

void ActorPage::showNotice(const std::string& text)
{
    closeMessageBox();
    MessageBoxUI* box = m_context.makeConfirmBox(text, 0);
    IPageWindows* windows = m_context.windows();
    if (!box || !windows)
        return;
    m_openMessageBox = box->getName();
    if (!box->getConfirmButton().empty())
        windows->subscribe(box->getConfirmButton(), "MouseClick", pageSlot(*this, &ActorPage::onNoticeConfirmed));
    if (!box->getCloseButton().empty())
        windows->subscribe(box->getCloseButton(), "MouseClick", pageSlot(*this, &ActorPage::onNoticeClosed));
    windows->subscribe(box->getWindow(), "Hidden", pageSlot(*this, &ActorPage::onMessageBoxHidden));
    box->show(true, false);
    windows->addChild(kShade, box->getWindow());
    windows->setVisible(kShade, true);
    windows->moveToFront(kShade);
}

void ActorPage::openQuestion(const std::string& text, const std::string& confirmLabel, IPageWindows::Handler onConfirm)
{
    closeMessageBox();
    MessageBoxUI* box = m_context.makeQuestionBox(text, confirmLabel);
    IPageWindows* windows = m_context.windows();
    if (!box || !windows)
        return;
    m_openMessageBox = box->getName();
    if (!box->getConfirmButton().empty())
        windows->subscribe(box->getConfirmButton(), "MouseClick", std::move(onConfirm));
    for (const std::string& button : {box->getCancelButton(), box->getCloseButton()})
        if (!button.empty())
            windows->subscribe(button, "MouseClick", pageSlot(*this, &ActorPage::onNoticeClosed));
    box->show(true, false);
}

void ActorPage::closeMessageBoxOnly()
{
    IMessageBoxMgr* boxes = m_context.boxes();
    if (!m_openMessageBox.empty() && boxes)
        boxes->showByName(m_openMessageBox, false, true);
    m_openMessageBox.clear();
}

void ActorPage::closeMessageBox()
{
    closeMessageBoxOnly();
    if (IPageWindows* windows = m_context.windows())
        windows->setVisible(kShade, false);
}

bool ActorPage::onNoticeConfirmed(const std::string&)
{
    closeMessageBox();
    if (m_quitAfterNotice)
        m_context.postQuit();
    return true;
}

bool ActorPage::onNoticeClosed(const std::string&)
{
    closeMessageBox();
    return true;
}

bool ActorPage::onMessageBoxHidden(const std::string&)
{
    if (IPageWindows* windows = m_context.windows())
        windows->setVisible(kShade, false);
    return true;
}

void ActorPage::showSelectWindow()
{
    m_selectWindow.showSelectWindow();
}

void ActorPage::refreshActorList()
{
    m_selectWindow.refreshActorList();
}

void ActorPage::openSelectionFromLogin()
{
    restartLoginAnimations();
    if (IPageWindows* windows = m_context.windows())
        windows->setVisible("TmpCreateActor", false);
    showSelectWindow();
}

std::int32_t ActorPage::getEnteringLevel() const
{
    return m_selectWindow.getEnteringLevel();
}

void ActorPage::setHistoryFiles(const std::string& readName, const std::string& writePath)
{
    m_historyName = readName;
    m_historyPath = writePath;
}

void ActorPage::restartLoginAnimations()
{
    if (IUIAnimationCfgWorker* animations = m_context.provider().getUIAnimationCfgWorker())
        animations->startAll();
    else
        TESSEL_LOG(Client::instance(), Tessel::LOG_I, "[ActorPage]no UI animations to restart");
}
