#pragma once
#include "platform/window/WindowMessage.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{
class MessageQueue;

// What the client asks of its main window.
struct NativeWindowParams
{
    std::string titleUtf8;
    int width = 1024;
    int height = 768;
    int x = 0;
    int y = 0;
    bool windowed = true; // false: borderless, exactly width × height
};

// The client's top-level window on SDL2. Its input becomes window messages for the
// message window; without one, its close button and the desktop's quit request
// become the quit message of the thread's message queue.
class NativeWindow
{
public:
    NativeWindow() = default;
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    bool create(const NativeWindowParams& params);
    void destroy();
    bool exists() const { return m_window != nullptr; }
    void show();
    void hide();
    void setTitle(const std::string& titleUtf8);
    std::string title() const;
    bool isShown() const;
    void size(int& width, int& height) const;
    void position(int& x, int& y) const;
    bool isMinimised() const;
    // Sizes the window's client area; full screen takes the display mode closest to the
    // size. False (and lastError()) when the window system refuses.
    bool setVideoMode(int width, int height, bool fullScreen);
    bool isFullScreen() const;
    // The window system's id of the window (the X11 window), for a renderer that draws
    // into it; 0 when there is no window or it is not an X11 window.
    std::uint64_t nativeHandle() const;

    // The window whose procedure gets this window's input and close messages (0: none,
    // then closing quits the queue as before).
    void setMessageWindow(WindowHandle window);

    // Sees every translated key message before it is posted; false drops it.
    using KeyFilter = std::function<bool(const WindowMessage&)>;
    static void setKeyFilter(KeyFilter filter);

    // Usable desktop area (without panels); false when no display answers.
    static bool workArea(int& width, int& height);
    // Handles pending window-system events; a quit request posts quit to queue.
    static void pumpEvents(MessageQueue& queue);
    // The mouse keeps reporting to the window while a button is held outside it.
    static void captureMouse(bool capture);
    // UTF-8 text onto the desktop's clipboard; false when the window system refuses.
    static bool setClipboardText(const std::string& utf8);
    static std::string clipboardText();
    // Whether either Alt key is held now.
    static bool isAltHeld();
    // Last error of the window system, for log lines.
    static std::string lastError();

private:
    static bool initVideo();
    void* m_window = nullptr;
};
} // namespace Platform
