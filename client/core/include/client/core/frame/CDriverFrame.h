#pragma once
#include "client/core/frame/WindowParams.h"
#include "platform/window/WindowMessage.h"
#include "tessel/log/CTraceFile.h"
#include "tessel/tracewindow/CTraceInteralRichEdit.h"

#include <cstdint>
#include <functional>
#include <memory>

class DisplayHostWindow;
class GlobalProvider;
namespace Platform
{
class MessageQueue;
class NativeWindow;
}

// The application frame: main window, trace outputs, start-up of the registry
// and the main loop. Everything runs on the main thread.
class CDriverFrame
{
public:
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    using TickSource = std::function<std::uint32_t()>;

    explicit CDriverFrame(GlobalProvider& provider);
    ~CDriverFrame();
    CDriverFrame(const CDriverFrame&) = delete;
    CDriverFrame& operator=(const CDriverFrame&) = delete;

    bool init();
    // Runs the main loop until the quit message.
    void run();
    bool shutdown();

    // One turn of the main loop; false when the quit message ended the loop.
    bool mainLoopTurn();
    void drainReceivedPackets();
    void onIdle();
    bool createMainWindow(WindowParams params);
    static void readResolution(int& width, int& height);
    // The main window's procedure.
    std::intptr_t clientWindowProc(const Platform::WindowMessage& msg);

    Platform::WindowHandle mainWindowHandle() const { return m_mainWindow; }
    Platform::NativeWindow* nativeWindow() const { return m_window.get(); }
    void setTickSource(TickSource tick) { m_tick = std::move(tick); }
    bool hasTraceFile() const { return m_hasTraceFile; }
    bool hasTraceWindow() const { return m_hasTraceWindow; }
    const char* traceFileName() const { return m_traceFile.getFileName(); }

private:
    GlobalProvider& m_provider;
    Tessel::CTraceFile m_traceFile;
    Tessel::CTraceInteralRichEdit m_traceWindow;
    bool m_hasTraceFile = false;
    bool m_hasTraceWindow = false;
    Platform::WindowHandle m_mainWindow = 0;
    std::unique_ptr<Platform::NativeWindow> m_window;
    // Goes before the window it sizes.
    std::unique_ptr<DisplayHostWindow> m_hostWindow;
    TickSource m_tick;
};
