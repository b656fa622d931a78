#pragma once
#include "engine/render/mesh/MeshSerializerImpl_v1_3.h"

namespace Ogre
{
namespace Ext
{
// "[MeshSerializer_v1.20]": geometry as arrays (positions, then normals, colours and
// texture coordinates in file order), each array one buffer at the next bind index.
class MeshSerializerImpl_v1_2 : public MeshSerializerImpl_v1_3
{
public:
    MeshSerializerImpl_v1_2();

protected:
    void readMesh(Mesh* mesh) override;
    void readGeometry(Mesh* mesh, VertexData* dest) override;
    virtual void readGeometryPositions(unsigned short bindIndex, Mesh* mesh, VertexData* dest);
    virtual void readGeometryNormals(unsigned short bindIndex, Mesh* mesh, VertexData* dest);
    virtual void readGeometryColours(unsigned short bindIndex, Mesh* mesh, VertexData* dest);
    virtual void readGeometryTexCoords(unsigned short bindIndex, Mesh* mesh, VertexData* dest,
                                       unsigned short set);
    // What a version does to texture coordinates once read (nothing here).
    virtual void adjustTexCoords(float*, std::uint16_t, std::size_t) {}

    // Adds the element and reads its array into a held buffer of its own; returns the
    // locked vertices.
    float* readArray(Mesh* mesh, VertexData* dest, unsigned short bindIndex, VertexElementType type,
                     VertexElementSemantic semantic, unsigned short index);
};
} // namespace Ext
} // namespace Ogre
