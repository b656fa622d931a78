#pragma once
#include "engine/render/effect/TextureEffect.h"

#include <cstdint>

namespace Ogre
{
namespace Ext
{
class TextureUVAnimationControllerValue;
class TextureUVAnimationControllerFunction;
} // namespace Ext

// A flip-book over a grid of cells of the unit's texture.
class TextureUVAnimationEffect : public TextureEffect
{
    OGRE_DECLARE_CLASS(TextureUVAnimationEffect)

public:
    explicit TextureUVAnimationEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    // Notifiers: the running animation takes the new grid value and starts its time
    // again; the speed goes to the function.
    void gridChanged();
    void speedChanged();

    Ext::TextureUVAnimationControllerValue* getAnimationValue() const;

    std::int32_t mGridStart = 0;
    std::int32_t mGridCount = -1;
    std::int32_t mGridCols = 10;
    std::int32_t mGridRows = 1;
    float mPlaySpeed = 1.0f;
    bool mLoop = true;

private:
    TextureUnitState* mUnit = nullptr;
};
} // namespace Ogre
