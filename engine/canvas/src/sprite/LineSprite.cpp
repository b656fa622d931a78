#include "engine/canvas/sprite/LineSprite.h"

namespace Ogre
{
void LineSprite::setPoints(const Vector2& start, const Vector2& end)
{
    mStart = start;
    mEnd = end;
    setAllDirty();
}

void LineSprite::buildGeometry()
{
    SpriteGroupBuilder::buildLineGroup(mGroups, groupState(), mColour, mStart, mEnd);
}

void LineSprite::updateBoundingBox()
{
    setLocalBox(mStart, mEnd);
}
} // namespace Ogre
