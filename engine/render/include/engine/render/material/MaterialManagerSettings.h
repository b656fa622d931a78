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
};
} // namespace Ext
} // namespace Ogre
