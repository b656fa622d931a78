#include "engine/render/batch/MergedAtlas.h"

#include <cstring>

namespace Ogre
{
MergedAtlas::MergedAtlas(const String& name, uint32 width, uint32 height) : mName(name)
{
    mImage.create(PF_A8R8G8B8, width, height);
    // Transparent black where no region goes: filtering reads a pixel past each region.
    std::memset(mImage.getData(), 0, mImage.getSize());
}
} // namespace Ogre
