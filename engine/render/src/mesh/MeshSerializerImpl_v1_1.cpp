#include "engine/render/mesh/MeshSerializerImpl_v1_1.h"

namespace Ogre
{
namespace Ext
{
MeshSerializerImpl_v1_1::MeshSerializerImpl_v1_1()
{
    mVersion = "[MeshSerializer_v1.10]";
}

void MeshSerializerImpl_v1_1::adjustTexCoords(float* coordinates, std::uint16_t dimensions, std::size_t vertexCount)
{
    if (dimensions != 2)
        return;
    for (std::size_t v = 0; v < vertexCount; ++v)
        coordinates[v * 2 + 1] = 1.0f - coordinates[v * 2 + 1];
}
} // namespace Ext
} // namespace Ogre
