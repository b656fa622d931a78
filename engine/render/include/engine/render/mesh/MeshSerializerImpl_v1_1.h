#pragma once
#include "engine/render/mesh/MeshSerializerImpl_v1_2.h"

namespace Ogre
{
namespace Ext
{
// "[MeshSerializer_v1.10]": as v1.20, with two-dimensional texture coordinates measured
// from the other edge (v becomes 1 - v).
class MeshSerializerImpl_v1_1 : public MeshSerializerImpl_v1_2
{
public:
    MeshSerializerImpl_v1_1();

protected:
    void adjustTexCoords(float* coordinates, std::uint16_t dimensions, std::size_t vertexCount) override;
};
} // namespace Ext
} // namespace Ogre
