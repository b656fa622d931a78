#include "engine/render/batch/OptimiseMaterialBucket.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/batch/ImageCache.h"
#include "engine/render/batch/MergedAtlas.h"
#include "engine/render/batch/RegionBox.h"

#include <OgreException.h>
#include <OgreImage.h>

#include <algorithm>
#include <atomic>

namespace Ogre
{
namespace
{
std::atomic<std::uint32_t> s_atlasCounter{0};
} // namespace

OptimiseMaterialBucket::~OptimiseMaterialBucket() = default;

void OptimiseMaterialBucket::addGeometry(const BatchOptimise::Geometry& geometry)
{
    auto textureBatch = std::make_shared<TextureBatch>(geometry.texCoordBounds, geometry.material.get());
    textureBatches.push_back(textureBatch);
    MaterialBatch key;
    key.material = geometry.material;
    key.operationType = geometry.operationType;
    key.owner = geometry.owner;
    key.textureBatch = textureBatch;
    pairs.emplace_back(key, geometry);
}

bool OptimiseMaterialBucket::build(BatchOptimiseResult& result)
{
    if (!mBuffers)
    {
        engineLog(4, "OptimiseMaterialBucket::build: no hardware buffer manager");
        return false;
    }
    mergeTextures();
    for (const auto& pair : pairs)
    {
        auto found = std::find_if(geometryBuckets.begin(), geometryBuckets.end(), [&](const OptimiseGeometryBucket& b) {
            return b.materialBatch.isCompatible(pair.first);
        });
        if (found == geometryBuckets.end())
        {
            geometryBuckets.emplace_back(*mBuffers);
            geometryBuckets.back().materialBatch = pair.first;
            found = geometryBuckets.end() - 1;
        }
        found->geometries.push_back(pair.second);
    }
    bool produced = false;
    for (OptimiseGeometryBucket& bucket : geometryBuckets)
    {
        switch (bucket.build())
        {
        case OptimiseGeometryBucket::MERGED:
            produced = produced || bucket.result.ownsIndexData;
            result.geometries.push_back(bucket.result);
            break;
        case OptimiseGeometryBucket::PASS_THROUGH:
            for (const BatchOptimise::Geometry& g : bucket.geometries)
                result.geometries.push_back(g.asResult());
            produced = true;
            break;
        case OptimiseGeometryBucket::FAILED:
            return false;
        }
    }
    return produced;
}

std::shared_ptr<Image> OptimiseMaterialBucket::loadImage(const TOgreName& name)
{
    return ImageCache::getSingleton().loadImage(name);
}

void OptimiseMaterialBucket::purgeImageCache()
{
    ImageCache::getSingleton().purge();
}

std::uint32_t OptimiseMaterialBucket::getImageCacheBytes()
{
    return ImageCache::getSingleton().getBytes();
}

bool OptimiseMaterialBucket::copyRegion(const TextureBatch& member, const Image& source, Image& atlas)
{
    // A box that is not finite says nothing of where the geometry reads.
    if (!member.texCoordBounds.isFinite())
        return false;
    Box from, to;
    if (!regionBox(member.texCoordBounds, source.getWidth(), source.getHeight(), source.getDepth(), from) ||
        !regionBox(member.texCoordBounds, atlas.getWidth(), atlas.getHeight(), 1, to))
        return false;
    try
    {
        const PixelBox src = source.getPixelBox().getSubVolume(from);
        const PixelBox dst = atlas.getPixelBox().getSubVolume(to);
        if (from.getWidth() == to.getWidth() && from.getHeight() == to.getHeight() && from.getDepth() == to.getDepth())
            PixelUtil::bulkPixelConversion(src, dst);
        else
            Image::scale(src, dst, Image::FILTER_BILINEAR);
    }
    catch (const Exception& e)
    {
        // Compressed sources cannot be converted on the CPU.
        engineLog(4, "OptimiseMaterialBucket::mergeTextures: " + member.textureName.toString() + ": " +
                         e.getDescription());
        return false;
    }
    return true;
}

void OptimiseMaterialBucket::mergeTextures()
{
    std::vector<TextureBatchPtr> sorted = textureBatches;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TextureBatchPtr& a, const TextureBatchPtr& b) { return a->textureName < b->textureName; });

    std::vector<std::vector<TextureBatch*>> groups;
    for (const TextureBatchPtr& batch : sorted)
    {
        auto fits = [&](const std::vector<TextureBatch*>& group) {
            return std::all_of(group.begin(), group.end(),
                               [&](const TextureBatch* member) { return TextureBatch::canShareAtlas(*batch, *member); });
        };
        auto found = std::find_if(groups.begin(), groups.end(), fits);
        if (found == groups.end())
            groups.emplace_back(1, batch.get());
        else
            found->push_back(batch.get());
    }

    for (const std::vector<TextureBatch*>& group : groups)
    {
        uint32 width = 0, height = 0;
        TOgreName first;
        bool different = false;
        for (const TextureBatch* member : group)
        {
            if (member->textureName.isNone())
                continue;
            if (first.isNone())
                first = member->textureName;
            else if (member->textureName != first)
                different = true;
            const std::shared_ptr<Image> image = loadImage(member->textureName);
            width = std::max(width, image->getWidth());
            height = std::max(height, image->getHeight());
        }
        if (!different || height == 0)
            continue;

        const std::uint32_t number = s_atlasCounter.fetch_add(1);
        auto atlas = std::make_shared<MergedAtlas>("AutoMergeTexture_" + std::to_string(number),
                                                   width, height);
        for (TextureBatch* member : group)
        {
            if (member->textureName.isNone())
                continue;
            const std::shared_ptr<Image> image = loadImage(member->textureName);
            if (image->getFormat() == PF_UNKNOWN)
                continue;
            if (copyRegion(*member, *image, atlas->getImage()))
                member->mergedTexture = atlas;
        }
    }
}
} // namespace Ogre
