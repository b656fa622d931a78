#include "platform/window/NativeWindow.h"

#include "platform/window/MessageQueue.h"

#include <SDL2/SDL.h>

namespace Platform
{
namespace
{
SDL_Window* sdl(void* w)
{
    return static_cast<SDL_Window*>(w);
}
} // namespace

bool NativeWindow::initVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Our own signal handlers decide what SIGINT and SIGTERM do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

void NativeWindow::pumpEvents(MessageQueue& queue)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        if (e.type == SDL_QUIT)
            queue.postQuit(0);
    }
}

std::string NativeWindow::lastError()
{
    return SDL_GetError();
}
} // namespace Platform
