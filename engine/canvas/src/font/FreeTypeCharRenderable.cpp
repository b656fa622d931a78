#include "engine/canvas/font/FreeTypeCharRenderable.h"

#include "engine/canvas/font/IFontBuffer.h"

namespace Ogre
{
FreeTypeCharRenderable::Rect FreeTypeCharRenderable::getRect() const
{
    return {x, y, x + width, y + height};
}

Box FreeTypeCharRenderable::getBox() const
{
    const Rect rect = getRect();
    return Box(rect.left, rect.top, 0, rect.right, rect.bottom, 1);
}

FreeTypeCharRenderable::TexCoords FreeTypeCharRenderable::getTexCoords() const
{
    if (!page)
        return {0, 0, 0, 0};
    const float w = page->getWidth();
    const float h = page->getHeight();
    return {x / w, y / h, (x + width) / w, (y + height) / h};
}
} // namespace Ogre
