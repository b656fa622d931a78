#include "engine/render/effect/UScrollEffect.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
UScrollEffect::UScrollEffect(const TOgreName& name) : UVEffect(name)
{
}

void UScrollEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<UScrollEffect>("UScrollEffect", "UVEffect").registerSet();
}

void UScrollEffect::attachToTextureUnit(TextureUnitState* unit)
{
    attachWith(unit, true, false, false, false);
}
} // namespace Ogre
