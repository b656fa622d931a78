#include "platform/window/ColourCursor.h"

#include <SDL2/SDL.h>

#include <vector>

namespace Platform
{
std::unique_ptr<ColourCursor> ColourCursor::create(const std::uint32_t* pixels, int hotX, int hotY)
{
    if (!pixels || !SDL_WasInit(SDL_INIT_VIDEO))
    {
        SDL_SetError("no window system for a cursor");
        return nullptr;
    }
    // SDL copies the surface into its cursor.
    std::vector<std::uint32_t> copy(pixels, pixels + SIZE * SIZE);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), SIZE, SIZE, 32, SIZE * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    if (!cursor)
        return nullptr;
    return std::unique_ptr<ColourCursor>(new ColourCursor(cursor));
}

ColourCursor::~ColourCursor()
{
    if (SDL_GetCursor() == static_cast<SDL_Cursor*>(m_cursor))
        SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(static_cast<SDL_Cursor*>(m_cursor));
}

void ColourCursor::apply() const
{
    SDL_SetCursor(static_cast<SDL_Cursor*>(m_cursor));
}

void ColourCursor::applyDefault()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetCursor(SDL_GetDefaultCursor());
}

void ColourCursor::show(bool visible)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool ColourCursor::isShown()
{
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void ColourCursor::mousePosition(int& x, int& y)
{
    x = y = 0;
    SDL_GetMouseState(&x, &y);
}

std::string ColourCursor::lastError()
{
    return SDL_GetError();
}
} // namespace Platform
