#pragma once
// The texture one batched geometry draws with and the part of texture space it uses;
// batches of different textures over disjoint parts can share one atlas.
#include "engine/core/name/TOgreName.h"

#include <OgreAxisAlignedBox.h>
#include <OgrePrerequisites.h>

#include <memory>
#include <vector>

namespace Ogre
{
class MergedAtlas;

class TextureBatch
{
public:
    TextureBatch() = default;
    // Box 0 of the geometry's texture-coordinate bounds (none: the default null box) and
    // the texture of the last pass whose first unit reads coordinate set 0.
    TextureBatch(const std::vector<AxisAlignedBox>& texCoordBounds, const Material* material);
    virtual ~TextureBatch();

    // Whether the candidate's region may go into the same atlas as the member's. Not
    // symmetric: only the candidate has to lie within the unit square.
    static bool canShareAtlas(const TextureBatch& candidate, const TextureBatch& member);

    AxisAlignedBox texCoordBounds;
    TOgreName textureName;
    std::shared_ptr<MergedAtlas> mergedTexture;
};

using TextureBatchPtr = std::shared_ptr<TextureBatch>;
} // namespace Ogre
