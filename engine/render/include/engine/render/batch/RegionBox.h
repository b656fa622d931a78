#pragma once
// The pixel box a texture-coordinate box covers on an image, one pixel wider on each
// side for filtering, clamped to the image.
#include <OgreAxisAlignedBox.h>
#include <OgreCommon.h>

namespace Ogre
{
// False (box untouched) when nothing of the image is left inside.
bool regionBox(const AxisAlignedBox& texCoords, uint32 width, uint32 height, uint32 depth, Box& box);
} // namespace Ogre
