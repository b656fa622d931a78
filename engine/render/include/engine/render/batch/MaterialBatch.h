#pragma once
// The key a batched geometry is grouped by: geometries of compatible keys draw as one.
#include "engine/render/batch/TextureBatch.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMaterial.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class MaterialBatch
{
public:
    virtual ~MaterialBatch();

    // This is the key of a bucket, other the key of a geometry looking for one. Besides
    // the settings OGRE's passes and units keep, colour write per channel, filtering,
    // anisotropy and texture transforms must match: passes differing there draw apart.
    bool isCompatible(const MaterialBatch& other) const;

    MaterialPtr material;
    std::uint32_t operationType = 4;
    const void* owner = nullptr;
    TextureBatchPtr textureBatch;
};

// Area (u by v) of the first texture-coordinate box; 0 without one.
float texCoordArea(const std::vector<AxisAlignedBox>& bounds);
// The order of geometries in a merged index buffer: larger areas first.
bool isLargerBoxArea(const std::vector<AxisAlignedBox>& a, const std::vector<AxisAlignedBox>& b);
} // namespace Ogre
