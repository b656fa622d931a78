#pragma once
#include "engine/render/mesh/MeshSerializerImpl.h"

namespace Ogre
{
namespace Ext
{
// "[MeshSerializer_v2.00]": v1.40 with the bone assignments of a vertex data stored as
// one block (the assignment list and the per-vertex table) instead of a chunk each.
class MeshSerializerImpl_v2_0 : public MeshSerializerImpl
{
public:
    MeshSerializerImpl_v2_0();

protected:
    void writeBoneAssignments(const VertexBoneAssignments& holder) override;
    void writeBoneAssignment(const VertexBoneAssignment& assignment) override;
    std::size_t calcBoneAssignmentsSize(const VertexBoneAssignments& holder) override;
    std::size_t calcBoneAssignmentSize() override;
    void readBoneAssignment(VertexBoneAssignments& holder, std::uint32_t vertexCount) override;
    void readBoneAssignments(VertexBoneAssignments& holder, std::uint32_t vertexCount) override;
};
} // namespace Ext
} // namespace Ogre
