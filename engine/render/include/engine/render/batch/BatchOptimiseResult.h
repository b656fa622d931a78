#pragma once
// What a batching run produced: one record per batch to draw.
#include <OgreAxisAlignedBox.h>
#include <OgreMaterial.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
class MergedAtlas;
class VertexBoneAssignments;

class BatchOptimiseResult
{
public:
    struct GeometryResult
    {
        MaterialPtr material;
        std::vector<AxisAlignedBox> texCoordBounds;
        VertexData* vertexData = nullptr;
        IndexData* indexData = nullptr;
        std::uint32_t operationType = 4;
        VertexBoneAssignments* boneAssignments = nullptr;
        const void* owner = nullptr;
        bool ownsIndexData = false;
        bool ownsVertexData = false;
        bool ownsBoneAssignments = false;
        bool ownsMaterial = false;
        std::shared_ptr<MergedAtlas> mergedTexture;
        // The name the material's copy gets ("<material>_dynamic" and a number).
        String cloneName;

        // Frees what the record owns and clears its flags.
        void release();
    };

    virtual ~BatchOptimiseResult();
    void releaseAll();

    // Main thread, once: moves owned buffers into the render system's buffers, makes the
    // atlas textures and the material copies (the first set-0 unit reads the atlas) and
    // loads the materials. False when already done.
    bool upload();
    bool isUploaded() const { return mUploaded; }

    std::vector<GeometryResult> geometries;

private:
    bool mUploaded = false;
};
using BatchOptimiseResultPtr = std::shared_ptr<BatchOptimiseResult>;
} // namespace Ogre
