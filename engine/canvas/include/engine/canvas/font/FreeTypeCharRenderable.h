#pragma once
#include "engine/canvas/font/ICharRenderable.h"

#include <OgreCommon.h>

#include <cstdint>

namespace Ogre
{
class IFontBuffer;

// Where a character's image sits in its glyph page and how it is placed from the pen.
class FreeTypeCharRenderable : public ICharRenderable
{
public:
    struct Rect
    {
        std::int32_t left, top, right, bottom;
    };
    struct TexCoords
    {
        float left, top, right, bottom;
    };

    // The rectangle as left, top, right, bottom.
    Rect getRect() const;
    Box getBox() const;
    // The rectangle in its page's texture coordinates; all zero without a page.
    TexCoords getTexCoords() const;

    IFontBuffer* page = nullptr;
    std::uint16_t character = 0;
    std::int16_t x = 0, y = 0;
    std::int16_t width = 0, height = 0;
    float offsetX = 0, offsetY = 0;
    float advanceX = 0, advanceY = 0;
};
} // namespace Ogre
