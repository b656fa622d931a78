#include "engine/render/effect/VScrollEffect.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
VScrollEffect::VScrollEffect(const TOgreName& name) : UVEffect(name)
{
}

void VScrollEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<VScrollEffect>("VScrollEffect", "UVEffect").registerSet();
}

void VScrollEffect::attachToTextureUnit(TextureUnitState* unit)
{
    attachWith(unit, false, true, false, false);
}
} // namespace Ogre
