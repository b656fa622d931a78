#pragma once
#include "engine/canvas/sprite/Sprite.h"

#include <OgreString.h>

namespace Ogre
{
// A rectangle between two corners, optionally textured over a texture rectangle.
class RectSprite : public Sprite
{
    OGRE_DECLARE_CLASS(RectSprite)

public:
    using Sprite::Sprite;
    ~RectSprite() override;

    void setRect(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1);
    const Vector2& getCorner0() const { return mCorner0; }
    const Vector2& getCorner1() const { return mCorner1; }
    const Vector2& getUV0() const { return mUV0; }
    const Vector2& getUV1() const { return mUV1; }
    // Keeps the texture and has the texture manager load it.
    void setTexture(const TexturePtr& texture);
    const TexturePtr& getTexture() const { return mTexture; }

    void buildGeometry() override;
    void updateBoundingBox() override;

    // A 2D texture through the texture manager with its defaults; empty, with a log
    // line, when it cannot be had.
    static TexturePtr loadTexture(const String& name);

protected:
    Vector2 mCorner0{0, 0};
    Vector2 mCorner1{1, 1};
    TexturePtr mTexture;
    Vector2 mUV0{0, 0};
    Vector2 mUV1{1, 1};
};
} // namespace Ogre
