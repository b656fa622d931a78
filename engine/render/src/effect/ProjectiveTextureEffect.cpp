#include "engine/render/effect/ProjectiveTextureEffect.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreTextureUnitState.h>

namespace Ogre
{
ProjectiveTextureEffect::ProjectiveTextureEffect(const TOgreName& name) : TextureEffect(name)
{
}

void ProjectiveTextureEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<ProjectiveTextureEffect>("ProjectiveTextureEffect", "TextureEffect").registerSet();
}

void ProjectiveTextureEffect::attachToTextureUnit(TextureUnitState* unit)
{
    mUnit = unit;
    if (unit)
        unit->setProjectiveTexturing(mFrustum != nullptr, mFrustum);
}

bool ProjectiveTextureEffect::applyToRenderSystem(RenderSystem*, std::size_t)
{
    return true;
}

void ProjectiveTextureEffect::stop()
{
    TextureEffect::stop();
    if (mUnit)
        mUnit->setProjectiveTexturing(false);
}
} // namespace Ogre
