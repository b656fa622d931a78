#include "engine/canvas/sprite/TriangleSprite.h"

#include <algorithm>

namespace Ogre
{
void TriangleSprite::setCorners(const Vector2& a, const Vector2& b, const Vector2& c)
{
    mCorners[0] = a;
    mCorners[1] = b;
    mCorners[2] = c;
    setAllDirty();
}

void TriangleSprite::buildGeometry()
{
    SpriteGroupBuilder::buildTriangleGroup(mGroups, groupState(), mColour, mCorners[0], mCorners[1], mCorners[2]);
}

void TriangleSprite::updateBoundingBox()
{
    const Vector2 low(std::min({mCorners[0].x, mCorners[1].x, mCorners[2].x}),
                      std::min({mCorners[0].y, mCorners[1].y, mCorners[2].y}));
    const Vector2 high(std::max({mCorners[0].x, mCorners[1].x, mCorners[2].x}),
                       std::max({mCorners[0].y, mCorners[1].y, mCorners[2].y}));
    setLocalBox(low, high);
}
} // namespace Ogre
