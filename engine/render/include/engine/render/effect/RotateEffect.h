#pragma once
#include "engine/render/effect/UVEffect.h"

namespace Ogre
{
// Rotates the unit by count × 2π; a controller also at speed 0.
class RotateEffect : public UVEffect
{
    OGRE_DECLARE_CLASS(RotateEffect)

public:
    explicit RotateEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
};
} // namespace Ogre
