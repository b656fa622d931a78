#include "engine/render/material/MaterialManagerSettings.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTextureUnitState.h>

#include <atomic>

namespace Ogre
{
namespace Ext
{
namespace
{
std::atomic<float> s_mipmapBias{MaterialManagerSettings::DEFAULT_MIPMAP_BIAS};
}

void MaterialManagerSettings::apply(MaterialManager& manager)
{
    manager.setDefaultTextureFiltering(FO_LINEAR, FO_LINEAR, FO_POINT);
    manager.setDefaultAnisotropy(1);
    s_mipmapBias.store(DEFAULT_MIPMAP_BIAS);
}

float MaterialManagerSettings::getDefaultMipmapBias()
{
    return s_mipmapBias.load();
}

void MaterialManagerSettings::setDefaultMipmapBias(float bias)
{
    s_mipmapBias.store(bias);
}

TextureUnitState* MaterialManagerSettings::createTextureUnit(Pass& pass)
{
    TextureUnitState* unit = pass.createTextureUnitState();
    unit->setTextureMipmapBias(getDefaultMipmapBias());
    return unit;
}

TextureUnitState* MaterialManagerSettings::createTextureUnit(Pass& pass, const String& textureName)
{
    TextureUnitState* unit = pass.createTextureUnitState(textureName);
    unit->setTextureMipmapBias(getDefaultMipmapBias());
    return unit;
}
} // namespace Ext
} // namespace Ogre
