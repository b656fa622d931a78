#include "engine/render/mesh/MeshSerializerImpl_v1_2.h"

#include "MeshChunkId.h"
#include "engine/core/exception/EngineException.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreVertexIndexData.h>

#include <algorithm>

namespace Ogre
{
namespace Ext
{
MeshSerializerImpl_v1_2::MeshSerializerImpl_v1_2()
{
    mVersion = "[MeshSerializer_v1.20]";
    mExactLengths = false; // nothing is known of the lengths the first writers put
}

void MeshSerializerImpl_v1_2::readMesh(Mesh* mesh)
{
    MeshSerializerImpl::readMesh(mesh);
    mesh->setAutoBuildEdgeLists(true);
}

void MeshSerializerImpl_v1_2::readGeometry(Mesh* mesh, VertexData* dest)
{
    releaseLockedBuffers();
    mCurrentVertexData = dest;
    dest->vertexStart = 0;
    dest->vertexCount = readU32();
    readGeometryPositions(0, mesh, dest);

    unsigned short bindIndex = 1;
    unsigned short set = 0;
    std::uint16_t id;
    while (nextChunk(id))
    {
        switch (id)
        {
        case M_GEOMETRY_NORMALS:
            readGeometryNormals(bindIndex++, mesh, dest);
            break;
        case M_GEOMETRY_COLOURS:
            readGeometryColours(bindIndex++, mesh, dest);
            break;
        case M_GEOMETRY_TEXCOORDS:
            readGeometryTexCoords(bindIndex++, mesh, dest, set++);
            break;
        default:
            backpedal();
            return;
        }
    }
}

float* MeshSerializerImpl_v1_2::readArray(Mesh* mesh, VertexData* dest, unsigned short bindIndex,
                                          VertexElementType type, VertexElementSemantic semantic,
                                          unsigned short index)
{
    if (mLockedBuffers.count(bindIndex))
        addLockedBuffer(bindIndex, Buffer{}); // throws: the stream exists
    const std::size_t vertexSize = VertexElement::getTypeSize(type);
    const std::uint64_t bytes = static_cast<std::uint64_t>(dest->vertexCount) * vertexSize;
    need(bytes, "顶点数组");
    dest->vertexDeclaration->addElement(bindIndex, 0, type, semantic, index);
    if (bytes == 0)
        return nullptr;
    HardwareVertexBufferSharedPtr vbuf = mesh->getHardwareBufferManager()->createVertexBuffer(
        vertexSize, dest->vertexCount, mesh->getVertexBufferUsage(), mesh->isVertexBufferShadowed());
    auto* data = static_cast<unsigned char*>(vbuf->lock(HardwareBuffer::HBL_DISCARD));
    try
    {
        // Floats and packed colours alike are 4-byte values.
        readU32s(reinterpret_cast<std::uint32_t*>(data), static_cast<std::size_t>(bytes / 4));
    }
    catch (...)
    {
        vbuf->unlock();
        throw;
    }
    dest->vertexBufferBinding->setBinding(bindIndex, vbuf);
    addLockedBuffer(bindIndex, Buffer{data, vbuf});
    return reinterpret_cast<float*>(data);
}

void MeshSerializerImpl_v1_2::readGeometryPositions(unsigned short bindIndex, Mesh* mesh, VertexData* dest)
{
    readArray(mesh, dest, bindIndex, VET_FLOAT3, VES_POSITION, 0);
}

void MeshSerializerImpl_v1_2::readGeometryNormals(unsigned short bindIndex, Mesh* mesh, VertexData* dest)
{
    readArray(mesh, dest, bindIndex, VET_FLOAT3, VES_NORMAL, 0);
}

void MeshSerializerImpl_v1_2::readGeometryColours(unsigned short bindIndex, Mesh* mesh, VertexData* dest)
{
    readArray(mesh, dest, bindIndex, VET_COLOUR_ARGB, VES_DIFFUSE, 0); // unstated colours are ARGB
}

void MeshSerializerImpl_v1_2::readGeometryTexCoords(unsigned short bindIndex, Mesh* mesh, VertexData* dest,
                                                    unsigned short set)
{
    const std::uint16_t dimensions = readU16();
    if (dimensions < 1 || dimensions > 4)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "Invalid base type",
                      "VertexElement::multiplyTypeCount");
    float* coordinates = readArray(mesh, dest, bindIndex, VertexElement::multiplyTypeCount(VET_FLOAT1, dimensions),
                                   VES_TEXTURE_COORDINATES, set);
    if (coordinates)
        adjustTexCoords(coordinates, dimensions, dest->vertexCount);
}
} // namespace Ext
} // namespace Ogre
