#pragma once
#include "engine/render/effect/UVEffect.h"

namespace Ogre
{
// Scrolls U; no controller at speed 0.
class UScrollEffect : public UVEffect
{
    OGRE_DECLARE_CLASS(UScrollEffect)

public:
    explicit UScrollEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
};
} // namespace Ogre
