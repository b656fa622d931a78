#include "engine/canvas/sprite/PointSprite.h"

namespace Ogre
{
void PointSprite::setPoint(const Vector2& point)
{
    mPoint = point;
    setAllDirty();
}

void PointSprite::buildGeometry()
{
    SpriteGroupBuilder::buildPointGroup(mGroups, groupState(), mColour, mPoint);
}

void PointSprite::updateBoundingBox()
{
    setLocalBox(mPoint, mPoint);
}
} // namespace Ogre
