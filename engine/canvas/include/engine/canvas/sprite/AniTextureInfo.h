#pragma once
#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

namespace Ogre
{
// One frame of an animated rectangle: its texture and texture rectangle.
struct AniTextureInfo
{
    TexturePtr texture;
    float s0 = 0;
    float t0 = 0;
    float s1 = 1;
    float t1 = 1;
};
} // namespace Ogre
