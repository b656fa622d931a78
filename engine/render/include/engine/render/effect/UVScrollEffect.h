#pragma once
#include "engine/render/effect/UVEffect.h"

namespace Ogre
{
// Scrolls U and V together; no controller at speed 0.
class UVScrollEffect : public UVEffect
{
    OGRE_DECLARE_CLASS(UVScrollEffect)

public:
    explicit UVScrollEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
};
} // namespace Ogre
