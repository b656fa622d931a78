#pragma once
#include "engine/canvas/sprite/Sprite.h"

namespace Ogre
{
// A filled triangle in corner order.
class TriangleSprite : public Sprite
{
    OGRE_DECLARE_CLASS(TriangleSprite)

public:
    using Sprite::Sprite;
    void setCorners(const Vector2& a, const Vector2& b, const Vector2& c);
    const Vector2& getCorner(int index) const { return mCorners[index]; }
    void buildGeometry() override;
    void updateBoundingBox() override;

private:
    Vector2 mCorners[3] = {{0, 0}, {0, 0}, {0, 0}};
};
} // namespace Ogre
