#pragma once
#include "engine/render/effect/TextureEffect.h"

#include <cstdint>

namespace Ogre
{
// A wave transform of the unit through OGRE's texture wave transformer.
class TransformEffect : public TextureEffect
{
    OGRE_DECLARE_CLASS(TransformEffect)

public:
    explicit TransformEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
    void onPropertyChanged(Property* property) override;
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    std::int32_t mTransformType = 0;
    std::int32_t mWaveType = 0;
    float mBase = 0.0f;
    float mFrequency = 1.0f;
    float mPhase = 0.0f;
    float mAmplitude = 1.0f;

private:
    TextureUnitState* mUnit = nullptr;
};
} // namespace Ogre
