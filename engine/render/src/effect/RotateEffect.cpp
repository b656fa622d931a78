#include "engine/render/effect/RotateEffect.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
RotateEffect::RotateEffect(const TOgreName& name) : UVEffect(name)
{
}

void RotateEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<RotateEffect>("RotateEffect", "UVEffect").registerSet();
}

void RotateEffect::attachToTextureUnit(TextureUnitState* unit)
{
    attachWith(unit, false, false, true, true);
}
} // namespace Ogre
