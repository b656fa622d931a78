#include "client/core/frame/CDriverFrame.h"

#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/core/gui/CGameVc.h"
#include "client/core/gui/CUiMainProc.h"
#include "client/core/log/Client.h"
#include "client/core/world3d/DisplayHostWindow.h"
#include "client/scene/IGameWorld3d.h"
#include "platform/process/QuitSignal.h"
#include "platform/time/Clock.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"
#include "tessel/cfgreader/IniConfig.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/log/TraceLogger.h"
#include "tessel/string/StringUtil.h"
#include "tessel/timer/ITimeAxis.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const char* const kSysOperation = "config/SysOperation.ini";
const std::uint32_t kReceivedPacket = 1036;
const std::uint32_t kDrainBudgetMs = 20;

// The window settings of "config/SysOperation.ini", read once.
struct UiSettings
{
    int resolution = 0;
    int wnd = 0;
};

UiSettings readUiSettings()
{
    UiSettings ui;
    Tessel::IniConfig ini;
    if (!ini.loadFile(kSysOperation))
        return ui;
    ui.resolution = std::atoi(ini.getString("UI", "Resolution", "").c_str());
    ui.wnd = std::atoi(ini.getString("UI", "Wnd", "").c_str());
    return ui;
}

void resolutionOf(int code, int& width, int& height)
{
    switch (code)
    {
    case 1:
        width = 1440;
        height = 900;
        break;
    case 2:
        width = 1920;
        height = 1080;
        break;
    default:
        width = 1024;
        height = 768;
        break;
    }
}
} // namespace

CDriverFrame::CDriverFrame(GlobalProvider& provider)
    : m_provider(provider), m_tick([] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); })
{
}

CDriverFrame::~CDriverFrame()
{
    m_provider.setTitleSink(nullptr);
}

void CDriverFrame::readResolution(int& width, int& height)
{
    resolutionOf(readUiSettings().resolution, width, height);
}

bool CDriverFrame::createMainWindow(WindowParams params)
{
    const UiSettings ui = readUiSettings();
    resolutionOf(ui.resolution, params.width, params.height);
    params.windowed = ui.wnd != 0;

    int x = params.x;
    int y = params.y;
    int outerW = params.width;
    int outerH = params.height;
    int areaW = 0;
    int areaH = 0;
    if (params.windowed && Platform::NativeWindow::workArea(areaW, areaH))
    {
        // The window system draws the frame around the client area; clamp the client area.
        outerW = std::min(outerW, areaW);
        outerH = std::min(outerH, areaH);
        if (params.centred)
        {
            x = (areaW - outerW) / 2;
            y = (areaH - outerH) / 2;
        }
    }

    Platform::WindowProc proc = [this](const Platform::WindowMessage& msg) { return clientWindowProc(msg); };
    m_mainWindow = Platform::MessageQueue::current().createWindow("Platform_Client_Class", proc);

    Platform::NativeWindowParams native;
    native.titleUtf8 = Tessel::StringUtil::gbkToUtf8(params.title);
    native.windowed = params.windowed;
    native.width = params.windowed ? outerW : params.width;
    native.height = params.windowed ? outerH : params.height;
    native.x = x;
    native.y = y;
    m_hostWindow.reset();
    m_window = std::make_unique<Platform::NativeWindow>();
    if (!m_window->create(native))
    {
        CLIENT_LOG_E("[CDriverFrame::createMainWindow]Create root fail: %s",
                     Platform::NativeWindow::lastError().c_str());
        return false;
    }
    m_window->setMessageWindow(m_mainWindow);
    // Video-mode changes of the display settings size this window first.
    m_hostWindow = std::make_unique<DisplayHostWindow>(m_window.get());
    m_provider.setScreenSize(params.width, params.height);
    // Titles set later (the world-entry message) reach the window system.
    m_provider.setTitleSink([this](const char* gbk) {
        if (m_window)
            m_window->setTitle(Tessel::StringUtil::gbkToUtf8(gbk ? gbk : ""));
    });
    m_window->show();
    return true;
}

bool CDriverFrame::init()
{
    WindowParams params;
    params.title = "【Korvellin】";
    if (!createMainWindow(params))
        return false;
    // The engine draws into the X11 window of the main window.
    m_provider.startWorld3d(static_cast<std::uint32_t>(m_window->nativeHandle()));
    Tessel::createTraceLogger();

    Tessel::IniConfig cfg;
    if (!cfg.load("GameCfg.ini", "Config"))
        return false;
    if (cfg.getInt("Log", "hasLogWindow", 0) != 0)
    {
        m_traceWindow.create(nullptr, false, 2);
        Tessel::addTraceSink(&m_traceWindow);
        m_hasTraceWindow = true;
    }
    if (cfg.getInt("Log", "hasLogFile", 0) != 0)
    {
        m_traceFile.open("log/", "client", true);
        Tessel::addTraceSink(&m_traceFile);
        m_hasTraceFile = true;
    }

    if (!m_provider.init(m_mainWindow))
    {
        Tessel::LogSource& global = Tessel::GlobalLogSource::instance();
        if (global.isEnabled(Tessel::LOG_E))
            global.log(Tessel::LOG_E, "Client/src/client/Frame/DriverFrame", 453,
                       "CDriverFrame::init globalProvider init error");
    }
    return true;
}

std::intptr_t CDriverFrame::clientWindowProc(const Platform::WindowMessage& msg)
{
    const bool link = msg.id >= Platform::MSG_USER + 10 && msg.id <= Platform::MSG_USER + 13;
    // While the client runs, the GUI's part of the procedure sees the window's messages first.
    CUiMainProc* ui = m_provider.isRunning() ? m_provider.getUiMainProc() : nullptr;
    if (ui && !link)
    {
        const CUiMainProc::Result result = ui->windowProc(msg);
        if (result.handled)
            return result.value;
    }
    // The default answer to closing the window: end the loop.
    if (msg.id == Platform::MSG_CLOSE)
    {
        Platform::MessageQueue::current().postQuit(0);
        return 0;
    }
    if (!m_provider.isRunning())
        return 0;
    // Link notifications posted by other threads reach the client message server. The
    // server's length is 32 bits: the link error's text (its second parameter) would be
    // cut there, so that one message goes as (text, code), the order 1035 already has.
    if (msg.id == ClientSocket::MsgLinkError)
        m_provider.getClientMsgServer()->fire(msg.id, reinterpret_cast<const void*>(msg.lParam),
                                              static_cast<std::int32_t>(msg.wParam));
    else if (msg.id >= Platform::MSG_USER + 10 && msg.id <= Platform::MSG_USER + 13)
        m_provider.getClientMsgServer()->fire(msg.id, reinterpret_cast<const void*>(msg.wParam),
                                              static_cast<std::int32_t>(msg.lParam));
    return 0;
}

void CDriverFrame::drainReceivedPackets()
{
    const std::uint32_t start = m_tick();
    ReceivedPacket packet;
    while (m_provider.popReceivedPacket(packet))
    {
        m_provider.getClientMsgServer()->fire(kReceivedPacket, packet.data, static_cast<std::int32_t>(packet.length));
        releaseReceivedPacket(packet);
        if (static_cast<std::uint32_t>(m_tick() - start) >= kDrainBudgetMs)
            return;
    }
}

void CDriverFrame::onIdle()
{
    Tessel::flushTrace();
}

bool CDriverFrame::mainLoopTurn()
{
    Platform::MessageQueue& queue = Platform::MessageQueue::current();
    if (Platform::QuitSignal::takeRequest())
        queue.postQuit(0);
    Platform::NativeWindow::pumpEvents(queue);

    bool pumped = false;
    Platform::WindowMessage msg;
    while (queue.peek(msg))
    {
        pumped = true;
        if (msg.id == Platform::MSG_QUIT)
        {
            if (m_window)
                m_window->hide();
            return false;
        }
        queue.dispatch(msg);
    }
    drainReceivedPackets();
    m_provider.deliverRouteResults();
    // The GUI's time pulse, then the frame that draws it.
    if (CGameVc* gui = m_provider.getGameVc())
        gui->update();
    if (IGameWorld3d* world = m_provider.getGameWorld3d())
        world->update();
    if (Tessel::ITimeAxis* axis = m_provider.getTimeAxisProxy())
        axis->update();
    if (m_hasTraceWindow && m_traceWindow.console())
        m_traceWindow.console()->pump();
    if (!pumped)
        onIdle();
    return true;
}

void CDriverFrame::run()
{
    while (mainLoopTurn())
    {
        // Nothing draws without a display layer: yield the core instead of spinning.
        IGameWorld3d* world = m_provider.getGameWorld3d();
        if (!world || !world->getDisplayLayer())
            Platform::MessageQueue::current().waitMessage(1);
    }
}

bool CDriverFrame::shutdown()
{
    m_provider.shutdown();
    Tessel::flushTrace();
    if (m_hasTraceFile)
        Tessel::removeTraceSink(&m_traceFile);
    if (m_hasTraceWindow)
        Tessel::removeTraceSink(&m_traceWindow);
    Tessel::destroyTraceLogger();
    return true;
}
