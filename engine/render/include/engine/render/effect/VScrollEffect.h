#pragma once
#include "engine/render/effect/UVEffect.h"

namespace Ogre
{
// Scrolls V; no controller at speed 0.
class VScrollEffect : public UVEffect
{
    OGRE_DECLARE_CLASS(VScrollEffect)

public:
    explicit VScrollEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    void attachToTextureUnit(TextureUnitState* unit) override;
};
} // namespace Ogre
