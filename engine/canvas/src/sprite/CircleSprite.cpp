#include "engine/canvas/sprite/CircleSprite.h"

namespace Ogre
{
void CircleSprite::setCircle(const Vector2& centre, float radius, std::uint16_t segments)
{
    mCentre = centre;
    mRadius = radius;
    mSegments = segments;
    setAllDirty();
}

void CircleSprite::buildGeometry()
{
    SpriteGroupBuilder::buildCircleGroup(mGroups, groupState(), mColour, mCentre, mRadius, mSegments);
}

void CircleSprite::updateBoundingBox()
{
    // Centred on the circle's centre, so the box covers what the fan draws.
    setLocalBox(mCentre - Vector2(mRadius, mRadius), mCentre + Vector2(mRadius, mRadius));
}
} // namespace Ogre
