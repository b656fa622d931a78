#pragma once
// One batching run over a list of geometries: their texture batches and the atlases
// composed for them.
#include "engine/render/batch/BatchOptimise.h"
#include "engine/render/batch/MaterialBatch.h"
#include "engine/render/batch/OptimiseGeometryBucket.h"
#include "engine/render/batch/TextureBatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
class OptimiseMaterialBucket
{
public:
    explicit OptimiseMaterialBucket(HardwareBufferManagerBase* buffers = nullptr) : mBuffers(buffers) {}
    virtual ~OptimiseMaterialBucket();

    // Keys the geometry by its material, operation, owner and a new texture batch.
    void addGeometry(const BatchOptimise::Geometry& geometry);
    // Merges textures, groups compatible keys into buckets and builds them; appends the
    // results. False when a bucket failed or nothing was merged.
    bool build(BatchOptimiseResult& result);

    // Groups the texture batches whose regions lie apart and composes one atlas image
    // for each group of two or more textures; those batches get it as merged texture.
    void mergeTextures();

    // The process-wide image cache.
    static std::shared_ptr<Image> loadImage(const TOgreName& name);
    static void purgeImageCache();
    static std::uint32_t getImageCacheBytes();

    std::vector<OptimiseGeometryBucket> geometryBuckets;
    std::vector<TextureBatchPtr> textureBatches;
    std::vector<std::pair<MaterialBatch, BatchOptimise::Geometry>> pairs;

private:
    // Copies the member's region of its image into the atlas; false when it has none.
    static bool copyRegion(const TextureBatch& member, const Image& source, Image& atlas);

    HardwareBufferManagerBase* mBuffers;
};
} // namespace Ogre
