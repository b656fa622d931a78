#pragma once
// Batching of sub-mesh geometries: geometries of equivalent materials, shareable textures
// and one owner merge into one vertex and index buffer set. Runs on a worker; buffers
// come from the manager the caller gives.
#include "engine/render/batch/BatchOptimiseResult.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMaterial.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class HardwareBufferManagerBase;
class VertexBoneAssignments;

class BatchOptimise
{
public:
    struct Geometry
    {
        MaterialPtr material;
        std::vector<AxisAlignedBox> texCoordBounds;
        VertexData* vertexData = nullptr;
        IndexData* indexData = nullptr;
        std::uint32_t operationType = 4;
        VertexBoneAssignments* boneAssignments = nullptr;
        const void* owner = nullptr;

        // The geometry drawn as it is: nothing owned, no atlas.
        BatchOptimiseResult::GeometryResult asResult() const;
    };

    virtual ~BatchOptimise();

    // One geometry per sub-mesh: its material by name (null when none is found), bounds,
    // vertex and index data, operation type and bone holder; no owner.
    void addSubMesh(SubMesh* subMesh);
    void addMesh(Mesh* mesh);
    // As a sub-mesh, with the sub-entity's material and its entity as owner.
    void addSubEntity(SubEntity* subEntity);
    // The visible sub-entities.
    void addEntity(Entity* entity);

    // Never null; empty when nothing merged.
    BatchOptimiseResultPtr optimise(HardwareBufferManagerBase& buffers) const;

    std::vector<Geometry> geometries;
};
} // namespace Ogre
