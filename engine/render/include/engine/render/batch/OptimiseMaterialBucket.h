#pragma once
// One batching run over a list of geometries: their texture batches and the atlases
// composed for them.
#include "engine/render/batch/TextureBatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
class OptimiseMaterialBucket
{
public:
    virtual ~OptimiseMaterialBucket();

    // Groups the texture batches whose regions lie apart and composes one atlas image
    // for each group of two or more textures; those batches get it as merged texture.
    void mergeTextures();

    // The process-wide image cache.
    static std::shared_ptr<Image> loadImage(const TOgreName& name);
    static void purgeImageCache();
    static std::uint32_t getImageCacheBytes();

    std::vector<TextureBatchPtr> textureBatches;

private:
    // Copies the member's region of its image into the atlas; false when it has none.
    static bool copyRegion(const TextureBatch& member, const Image& source, Image& atlas);
};
} // namespace Ogre
