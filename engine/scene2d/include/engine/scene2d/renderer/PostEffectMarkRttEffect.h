#pragma once
#include "engine/scene2d/renderer/CanvasGeneralEffect.h"

namespace Ogre
{
// The silhouette pass: the foreground sprites into the post-effect system's tag target,
// so screen effects on characters are hidden where a sprite covers them. It draws only
// when a post-effect system exists.
class PostEffectMarkRttEffect : public CanvasGeneralEffect
{
public:
    static const char* const MATERIAL; // "PostEffect/Common/SpriteAllBlack"

    explicit PostEffectMarkRttEffect(Scene2DCanvasRenderer& renderer);
    ~PostEffectMarkRttEffect() override;

    Technique* getOpaque() const { return mOpaque; }
    Technique* getTranslucent() const { return mTranslucent; }
    Technique* getTranslucentByAlpha() const { return mTranslucentByAlpha; }

private:
    MaterialPtr mMaterial;
    Technique* mOpaque = nullptr;
    Technique* mTranslucent = nullptr;
    Technique* mTranslucentByAlpha = nullptr;
};
} // namespace Ogre
