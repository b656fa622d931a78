#pragma once
#include "engine/canvas/sprite/Sprite.h"

namespace Ogre
{
// A filled circle drawn as a triangle fan.
class CircleSprite : public Sprite
{
    OGRE_DECLARE_CLASS(CircleSprite)

public:
    using Sprite::Sprite;
    void setCircle(const Vector2& centre, float radius, std::uint16_t segments);
    const Vector2& getCentre() const { return mCentre; }
    float getRadius() const { return mRadius; }
    std::uint16_t getSegments() const { return mSegments; }
    void buildGeometry() override;
    // The radius square around the centre.
    void updateBoundingBox() override;

private:
    Vector2 mCentre{0, 0};
    float mRadius = 1.0f;
    std::uint16_t mSegments = 128;
};
} // namespace Ogre
