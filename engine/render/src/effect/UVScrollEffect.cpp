#include "engine/render/effect/UVScrollEffect.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
UVScrollEffect::UVScrollEffect(const TOgreName& name) : UVEffect(name)
{
}

void UVScrollEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<UVScrollEffect>("UVScrollEffect", "UVEffect").registerSet();
}

void UVScrollEffect::attachToTextureUnit(TextureUnitState* unit)
{
    attachWith(unit, true, true, false, false);
}
} // namespace Ogre
