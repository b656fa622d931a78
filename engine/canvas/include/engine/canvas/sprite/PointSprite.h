#pragma once
#include "engine/canvas/sprite/Sprite.h"

namespace Ogre
{
// One point.
class PointSprite : public Sprite
{
    OGRE_DECLARE_CLASS(PointSprite)

public:
    using Sprite::Sprite;
    void setPoint(const Vector2& point);
    const Vector2& getPoint() const { return mPoint; }
    void buildGeometry() override;
    void updateBoundingBox() override;

private:
    Vector2 mPoint{0, 0};
};
} // namespace Ogre
