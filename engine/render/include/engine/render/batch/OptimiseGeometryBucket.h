#pragma once
// Geometries that draw as one batch, and their merge into one buffer set.
#include "engine/render/batch/BatchOptimise.h"
#include "engine/render/batch/MaterialBatch.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
class OptimiseGeometryBucket
{
public:
    enum BuildResult
    {
        MERGED = 0,
        PASS_THROUGH = 1,
        FAILED = 2,
    };

    // One distinct vertex source of the bucket.
    struct CommonGeometry
    {
        VertexData* vertexData = nullptr;
        VertexBoneAssignments* boneAssignments = nullptr;
        std::vector<void*> lockedBuffers;
        std::uint32_t vertexStart = 0;
    };

    explicit OptimiseGeometryBucket(HardwareBufferManagerBase& buffers) : mBuffers(&buffers) {}
    virtual ~OptimiseGeometryBucket();

    BuildResult build();

    // Position and normal go to buffer 0, the rest but blending to buffer 1; a wider
    // type of one semantic and index wins; offsets packed in sorted order.
    static void mergeVertexDeclarations(VertexDeclaration& target, const VertexDeclaration& source);

    MaterialBatch materialBatch;
    std::vector<BatchOptimise::Geometry> geometries;
    BatchOptimiseResult::GeometryResult result;
    std::vector<CommonGeometry> commonGeometries;

private:
    void addCommonGeometry(const BatchOptimise::Geometry& geometry);
    const CommonGeometry* findCommon(const BatchOptimise::Geometry& geometry) const;
    bool usesSkinningProgram() const;
    void copyVertices(VertexData& merged);
    template <typename Index>
    bool fillIndexBuffer(const HardwareIndexBufferSharedPtr& buffer);

    HardwareBufferManagerBase* mBuffers;
};
} // namespace Ogre
