#include "platform/window/NativeWindow.h"

#include "platform/window/InputTranslator.h"
#include "platform/window/MessageQueue.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <map>

namespace Platform
{
namespace
{
SDL_Window* sdl(void* w)
{
    return static_cast<SDL_Window*>(w);
}
// Message windows by SDL window id, for the static pump.
struct Routing
{
    std::map<Uint32, WindowHandle> windows;
    InputTranslator translator;
    NativeWindow::KeyFilter keyFilter;
};

Routing& routing()
{
    static Routing r;
    return r;
}

bool isKeyMessage(std::uint32_t id)
{
    return id == MSG_KEYDOWN || id == MSG_KEYUP || id == MSG_SYSKEYDOWN || id == MSG_SYSKEYUP;
}

Uint32 eventWindowId(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_TEXTEDITING: return e.edit.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    case SDL_WINDOWEVENT: return e.window.windowID;
    default: return 0;
    }
}
} // namespace

bool NativeWindow::initVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Our own signal handlers decide what SIGINT and SIGTERM do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Closing the window is a close message for its procedure, not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

NativeWindow::~NativeWindow()
{
    destroy();
}

bool NativeWindow::create(const NativeWindowParams& p)
{
    if (m_window || !initVideo())
        return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!p.windowed)
        flags |= SDL_WINDOW_BORDERLESS;
    m_window = SDL_CreateWindow(p.titleUtf8.c_str(), p.x, p.y, p.width, p.height, flags);
    return m_window != nullptr;
}

void NativeWindow::destroy()
{
    if (!m_window)
        return;
    routing().windows.erase(SDL_GetWindowID(sdl(m_window)));
    SDL_DestroyWindow(sdl(m_window));
    m_window = nullptr;
}

void NativeWindow::show()
{
    if (m_window)
        SDL_ShowWindow(sdl(m_window));
}

void NativeWindow::hide()
{
    if (m_window)
        SDL_HideWindow(sdl(m_window));
}

bool NativeWindow::isShown() const
{
    return m_window && (SDL_GetWindowFlags(sdl(m_window)) & SDL_WINDOW_SHOWN);
}

void NativeWindow::setTitle(const std::string& titleUtf8)
{
    if (m_window)
        SDL_SetWindowTitle(sdl(m_window), titleUtf8.c_str());
}

std::string NativeWindow::title() const
{
    return m_window ? SDL_GetWindowTitle(sdl(m_window)) : std::string();
}

void NativeWindow::size(int& width, int& height) const
{
    width = height = 0;
    if (m_window)
        SDL_GetWindowSize(sdl(m_window), &width, &height);
}

void NativeWindow::position(int& x, int& y) const
{
    x = y = 0;
    if (m_window)
        SDL_GetWindowPosition(sdl(m_window), &x, &y);
}

bool NativeWindow::isMinimised() const
{
    return m_window && (SDL_GetWindowFlags(sdl(m_window)) & SDL_WINDOW_MINIMIZED);
}

bool NativeWindow::setVideoMode(int width, int height, bool fullScreen)
{
    if (!m_window || width <= 0 || height <= 0)
    {
        SDL_SetError("no window or an empty size (%d x %d)", width, height);
        return false;
    }
    SDL_Window* window = sdl(m_window);
    if (!fullScreen)
    {
        if (SDL_SetWindowFullscreen(window, 0) != 0)
            return false;
        SDL_SetWindowSize(window, width, height);
        return true;
    }
    SDL_DisplayMode wanted = {};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest) == nullptr)
        return false;
    SDL_SetWindowSize(window, width, height);
    return SDL_SetWindowDisplayMode(window, &closest) == 0 && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

bool NativeWindow::isFullScreen() const
{
    return m_window && (SDL_GetWindowFlags(sdl(m_window)) & SDL_WINDOW_FULLSCREEN);
}

std::uint64_t NativeWindow::nativeHandle() const
{
    if (!m_window)
        return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl(m_window), &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return static_cast<std::uint64_t>(info.info.x11.window);
}

bool NativeWindow::workArea(int& width, int& height)
{
    if (!initVideo())
        return false;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0)
        return false;
    width = r.w;
    height = r.h;
    return true;
}

void NativeWindow::setMessageWindow(WindowHandle window)
{
    if (!m_window)
        return;
    const Uint32 id = SDL_GetWindowID(sdl(m_window));
    if (window)
        routing().windows[id] = window;
    else
        routing().windows.erase(id);
}

void NativeWindow::setKeyFilter(KeyFilter filter)
{
    routing().keyFilter = std::move(filter);
}

void NativeWindow::pumpEvents(MessageQueue& queue)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    Routing& r = routing();
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (e.type == SDL_QUIT)
        {
            queue.postQuit(0);
            continue;
        }
        const auto it = r.windows.find(eventWindowId(e));
        if (it == r.windows.end())
        {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
                queue.postQuit(0);
            continue;
        }
        for (WindowMessage& m : r.translator.translate(e, it->second))
        {
            if (isKeyMessage(m.id) && r.keyFilter && !r.keyFilter(m))
                continue;
            MessageQueue::post(m.window, m.id, m.wParam, m.lParam);
        }
    }
}

std::string NativeWindow::lastError()
{
    return SDL_GetError();
}
void NativeWindow::captureMouse(bool capture)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

bool NativeWindow::setClipboardText(const std::string& utf8)
{
    return initVideo() && SDL_SetClipboardText(utf8.c_str()) == 0;
}

std::string NativeWindow::clipboardText()
{
    if (!initVideo())
        return std::string();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool NativeWindow::isAltHeld()
{
    return SDL_WasInit(SDL_INIT_VIDEO) && (SDL_GetModState() & KMOD_ALT) != 0;
}
} // namespace Platform
