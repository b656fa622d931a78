#include "engine/canvas/sprite/RectBorderSprite.h"

namespace Ogre
{
void RectBorderSprite::setBorder(const Vector4& widths, const Vector2& p0, const Vector2& p1)
{
    mWidths = widths;
    mCorner0 = p0;
    mCorner1 = p1;
    setAllDirty();
}

void RectBorderSprite::buildGeometry()
{
    const SpriteGroupState state = groupState();
    const float x0 = mCorner0.x, y0 = mCorner0.y, x1 = mCorner1.x, y1 = mCorner1.y;
    const Vector2 uv0(0, 0), uv1(1, 1);
    const TexturePtr none;
    SpriteGroupBuilder::buildRectGroup(mGroups, state, mColour, Vector2(x0 - mWidths.x / 2, y0),
                                       Vector2(x0 + mWidths.x / 2, y1), none, uv0, uv1);
    SpriteGroupBuilder::buildRectGroup(mGroups, state, mColour, Vector2(x0, y0 - mWidths.y / 2),
                                       Vector2(x1, y0 + mWidths.y / 2), none, uv0, uv1);
    SpriteGroupBuilder::buildRectGroup(mGroups, state, mColour, Vector2(x1 - mWidths.z / 2, y0),
                                       Vector2(x1 + mWidths.z / 2, y1), none, uv0, uv1);
    SpriteGroupBuilder::buildRectGroup(mGroups, state, mColour, Vector2(x0, y1 - mWidths.w / 2),
                                       Vector2(x1, y1 + mWidths.w / 2), none, uv0, uv1);
}

void RectBorderSprite::updateBoundingBox()
{
    setLocalBox(mCorner0, mCorner1);
}
} // namespace Ogre
