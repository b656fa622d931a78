#pragma once
#include "engine/render/effect/TextureEffect.h"

namespace Ogre
{
// Base of the scroll and rotate effects: a running count moved by -Speed per second
// between MinValue and MaxValue.
class UVEffect : public TextureEffect
{
    OGRE_DECLARE_CLASS(UVEffect)

public:
    explicit UVEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();

    // A property change rebuilds the controller on the unit.
    void onPropertyChanged(Property* property) override;
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    float mSpeed = 1.0f;
    float mMinValue = 0.0f;
    float mMaxValue = 1.0f;
    bool mLoop = true;

protected:
    // Makes the controller that drives the unit (scroll U, V, both, or rotation).
    void attachWith(TextureUnitState* unit, bool scrollU, bool scrollV, bool rotate, bool always);

    TextureUnitState* mUnit = nullptr;
};
} // namespace Ogre
