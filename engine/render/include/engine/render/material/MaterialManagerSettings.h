#pragma once
#include <OgrePrerequisites.h>

namespace Ogre
{
class MaterialManager;

namespace Ext
{
// The engine's settings of OGRE's material manager: linear minification and
// magnification with point mip-maps, anisotropy 1, and the default mip-map bias that
// new texture units take (the renderer's "MipmapBias" option replaces it).
class MaterialManagerSettings
{
public:
    static constexpr float DEFAULT_MIPMAP_BIAS = -0.5f;

    static void apply(MaterialManager& manager);

    static float getDefaultMipmapBias();
    static void setDefaultMipmapBias(float bias);

    // A new texture unit of the pass (of that texture when one is named) with the default
    // mip-map bias; OGRE's own createTextureUnitState leaves the bias at 0.
    static TextureUnitState* createTextureUnit(Pass& pass);
    static TextureUnitState* createTextureUnit(Pass& pass, const String& textureName);
};
} // namespace Ext
} // namespace Ogre
