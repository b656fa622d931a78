#pragma once
#include "engine/canvas/sprite/Sprite.h"

namespace Ogre
{
// A line from start to end.
class LineSprite : public Sprite
{
    OGRE_DECLARE_CLASS(LineSprite)

public:
    using Sprite::Sprite;
    void setPoints(const Vector2& start, const Vector2& end);
    const Vector2& getStart() const { return mStart; }
    const Vector2& getEnd() const { return mEnd; }
    void buildGeometry() override;
    void updateBoundingBox() override;

private:
    Vector2 mStart{0, 0};
    Vector2 mEnd{0, 0};
};
} // namespace Ogre
