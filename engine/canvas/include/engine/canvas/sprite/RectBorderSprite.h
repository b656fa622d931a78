#pragma once
#include "engine/canvas/sprite/Sprite.h"

namespace Ogre
{
// The outline of a rectangle: four untextured bars centred on its sides; the corner
// squares outside the rectangle stay empty.
class RectBorderSprite : public Sprite
{
    OGRE_DECLARE_CLASS(RectBorderSprite)

public:
    using Sprite::Sprite;
    // Widths of the edges on x0, y0, x1, y1.
    void setBorder(const Vector4& widths, const Vector2& p0, const Vector2& p1);
    const Vector4& getWidths() const { return mWidths; }
    void buildGeometry() override;
    // Spanned by the corners; the widths are not included.
    void updateBoundingBox() override;

private:
    Vector4 mWidths{1, 1, 1, 1};
    Vector2 mCorner0{0, 0};
    Vector2 mCorner1{10, 10};
};
} // namespace Ogre
