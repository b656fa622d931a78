#pragma once
#include <OgrePrerequisites.h>
#include <OgreVertexBoneAssignment.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
// The bone assignments of one vertex data set: one array grouped by vertex, with the
// position of each vertex's first assignment in a table beside it, and the steps that
// turn them into the blend buffer OGRE's skinning reads. OGRE's own assignment list of a
// mesh or sub-mesh stays empty; the mesh keeps these in its side record.
class VertexBoneAssignments
{
public:
    static constexpr std::uint32_t NO_ASSIGNMENT = 0xFFFFFFFFu;
    static constexpr unsigned short MAX_BLEND_WEIGHTS = 4;

    // Inserts the assignment at the start of its vertex's run. A vertex that had none
    // gets its run where vertex order puts it, so the table always stays consistent.
    void addBoneAssignment(const VertexBoneAssignment& assignment);

    // At most four assignments per vertex, weights summing to one; throws when a vertex
    // below vertexCount has none. Returns the blend weights per vertex.
    unsigned short _rationaliseBoneAssignments(const std::string& meshName, std::uint32_t vertexCount);

    // Fills mBlendIndexToBoneIndexMap and boneToBlend (indexed by bone).
    void buildIndexMap(std::vector<unsigned short>& boneToBlend);

    // Writes the blend-index and blend-weight buffer of n weights per vertex into data.
    void compileBoneAssignments(unsigned short n, VertexData* data);

    // Rationalises and compiles when assignments were added since the last compile.
    void _compileBoneAssignments(const std::string& meshName, VertexData* data);

    // True when the array and table agree: runs in ascending vertex order, each table
    // entry at the first assignment of its own vertex, no assignment without an entry.
    bool isConsistent() const;

    bool empty() const { return mBoneAssignments.empty(); }
    void clear();

    std::vector<unsigned short> mBlendIndexToBoneIndexMap;
    std::vector<VertexBoneAssignment> mBoneAssignments;
    std::vector<std::uint32_t> mVertexIndices;
    unsigned short mNumBlendWeightsPerVertex = 0;
    bool mOutOfDate = false;

private:
    // The run of vertex v: [first, end) in mBoneAssignments.
    void run(std::uint32_t v, std::size_t& first, std::size_t& end) const;
    void shiftLater(std::uint32_t v, std::int64_t delta);
};
} // namespace Ogre
