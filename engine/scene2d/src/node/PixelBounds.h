#pragma once
// Scene-pixel boxes of the objects of a layer.
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"

#include <OgreAxisAlignedBox.h>
#include <OgreCommon.h>
#include <OgreMovableObject.h>

#include <algorithm>

namespace Ogre
{
namespace PixelBounds
{
// Left, top, right, bottom in any order, as a finite box.
inline AxisAlignedBox2D ofRect(const FloatRect& rect)
{
    return AxisAlignedBox2D(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
}

// The pixels covering the eight corners of the object's world box; false when it has none.
inline bool ofMovable(MovableObject& movable, const Coordinate2D& coordinate, Vector2& low, Vector2& high)
{
    const AxisAlignedBox& box = movable.getWorldBoundingBox(true);
    if (!box.isFinite())
        return false;
    const AxisAlignedBox::Corners corners = box.getAllCorners();
    low = high = coordinate.pointToPixel(corners[0]);
    for (int i = 1; i < 8; ++i)
    {
        const Vector2 pixel = coordinate.pointToPixel(corners[i]);
        low.makeFloor(pixel);
        high.makeCeil(pixel);
    }
    return true;
}
} // namespace PixelBounds
} // namespace Ogre
