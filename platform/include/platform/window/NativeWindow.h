#pragma once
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

// The client's top-level window on SDL2; its close button and the desktop's
// quit request become the quit message of the thread's message queue.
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
    bool isShown() const;
    void size(int& width, int& height) const;
    void position(int& x, int& y) const;

    // Usable desktop area (without panels); false when no display answers.
    static bool workArea(int& width, int& height);
    // Handles pending window-system events; a quit request posts quit to queue.
    static void pumpEvents(MessageQueue& queue);
    // Last error of the window system, for log lines.
    static std::string lastError();

private:
    static bool initVideo();
    void* m_window = nullptr;
};
} // namespace Platform
