#include "engine/render/mesh/MeshSerializerImpl_v2_0.h"

#include "MeshChunkId.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <algorithm>
#include <cstring>

namespace Ogre
{
namespace Ext
{
namespace
{
constexpr std::size_t RECORD_SIZE = 12;
}

MeshSerializerImpl_v2_0::MeshSerializerImpl_v2_0()
{
    mVersion = "[MeshSerializer_v2.00]";
}

void MeshSerializerImpl_v2_0::writeBoneAssignments(const VertexBoneAssignments& holder)
{
    writeChunkHeader(M_GEOMETRY_BONE_ASSIGNMENTS, calcBoneAssignmentsSize(holder));
    const std::uint32_t n = static_cast<std::uint32_t>(holder.mVertexIndices.size());
    writeInts(&n, 1);
    if (n > 0)
    {
        engineLog(ENGINE_LOG_NORMAL, "Exporting geometry mVertexIndices...");
        writeInts(holder.mVertexIndices.data(), n);
        engineLog(ENGINE_LOG_NORMAL, "geometry mVertexIndices exported.");
    }
    const std::uint32_t m = static_cast<std::uint32_t>(holder.mBoneAssignments.size());
    writeInts(&m, 1);
    if (m > 0)
    {
        engineLog(ENGINE_LOG_NORMAL, "Exporting geometry bone assignments...");
        // The 12-byte record with its two padding bytes written as zeros.
        std::vector<unsigned char> records(m * RECORD_SIZE, 0);
        for (std::uint32_t i = 0; i < m; ++i)
        {
            const VertexBoneAssignment& a = holder.mBoneAssignments[i];
            const std::uint32_t vertex = a.vertexIndex;
            const std::uint16_t bone = a.boneIndex;
            const float weight = a.weight;
            unsigned char* r = &records[i * RECORD_SIZE];
            std::memcpy(r, &vertex, 4);
            std::memcpy(r + 4, &bone, 2);
            std::memcpy(r + 8, &weight, 4);
        }
        writeData(records.data(), 1, records.size());
        engineLog(ENGINE_LOG_NORMAL, "geometry bone assignments exported.");
    }
}

void MeshSerializerImpl_v2_0::writeBoneAssignment(const VertexBoneAssignment&)
{
}

std::size_t MeshSerializerImpl_v2_0::calcBoneAssignmentsSize(const VertexBoneAssignments& holder)
{
    return 14 + 4 * holder.mVertexIndices.size() + holder.mBoneAssignments.size() * calcBoneAssignmentSize();
}

std::size_t MeshSerializerImpl_v2_0::calcBoneAssignmentSize()
{
    return RECORD_SIZE;
}

void MeshSerializerImpl_v2_0::readBoneAssignment(VertexBoneAssignments&, std::uint32_t)
{
    // A chunk of older versions: passed over by its length.
    skipChunkBody();
}

void MeshSerializerImpl_v2_0::readBoneAssignments(VertexBoneAssignments& holder, std::uint32_t vertexCount)
{
    const std::uint32_t n = readU32();
    need(static_cast<std::uint64_t>(n) * 4, "骨骼绑定顶点表");
    if (n > vertexCount)
        damaged("骨骼绑定顶点表比顶点多");
    holder.mVertexIndices.resize(n);
    readU32s(holder.mVertexIndices.data(), n);

    const std::uint32_t m = readU32();
    need(static_cast<std::uint64_t>(m) * RECORD_SIZE, "骨骼绑定");
    std::vector<unsigned char> records(static_cast<std::size_t>(m) * RECORD_SIZE);
    readRaw(records.data(), records.size());
    holder.mBoneAssignments.resize(m);
    for (std::uint32_t i = 0; i < m; ++i)
    {
        const unsigned char* r = &records[i * RECORD_SIZE];
        std::uint32_t vertex;
        std::uint16_t bone;
        float weight;
        std::memcpy(&vertex, r, 4);
        std::memcpy(&bone, r + 4, 2);
        std::memcpy(&weight, r + 8, 4);
        if (mFlipEndian)
        {
            std::reverse(reinterpret_cast<unsigned char*>(&vertex), reinterpret_cast<unsigned char*>(&vertex) + 4);
            std::reverse(reinterpret_cast<unsigned char*>(&bone), reinterpret_cast<unsigned char*>(&bone) + 2);
            std::reverse(reinterpret_cast<unsigned char*>(&weight), reinterpret_cast<unsigned char*>(&weight) + 4);
        }
        if (vertex >= vertexCount)
            damaged("骨骼绑定的顶点" + std::to_string(vertex) + "超出顶点数");
        holder.mBoneAssignments[i].vertexIndex = vertex;
        holder.mBoneAssignments[i].boneIndex = bone;
        holder.mBoneAssignments[i].weight = weight;
    }
    // The table must point every vertex at its own run: the rationalisation walks it.
    if (!holder.isConsistent())
    {
        holder.clear();
        damaged("骨骼绑定顶点表与绑定不符");
    }
    holder.mOutOfDate = m > 0;
}
} // namespace Ext
} // namespace Ogre
