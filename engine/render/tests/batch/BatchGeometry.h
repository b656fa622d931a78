#pragma once
// Small system-memory geometry for the batching tests.
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreHardwareBufferManager.h>
#include <OgreVertexIndexData.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace RenderTest
{
// Vertex data in system memory: position (x = vertex number) and a texture coordinate
// of `uvType`, each vertex's coordinate (0.5, 0.25[, 0.75]).
struct Source
{
    std::unique_ptr<Ogre::VertexData> vertices;
    Ogre::VertexBoneAssignments bones;

    Source(Ogre::HardwareBufferManagerBase& buffers, std::size_t count, Ogre::VertexElementType uvType)
        : vertices(new Ogre::VertexData(&buffers))
    {
        Ogre::VertexDeclaration& d = *vertices->vertexDeclaration;
        d.addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        d.addElement(0, 12, uvType, Ogre::VES_TEXTURE_COORDINATES);
        const std::size_t size = d.getVertexSize(0);
        Ogre::HardwareVertexBufferSharedPtr buffer =
            buffers.createVertexBuffer(size, count, Ogre::HardwareBuffer::HBU_STATIC, false);
        auto* p = static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        const std::size_t floats = size / 4;
        for (std::size_t v = 0; v < count; ++v)
        {
            float* f = p + v * floats;
            f[0] = float(v);
            f[1] = f[2] = 0.0f;
            f[3] = 0.5f;
            f[4] = 0.25f;
            if (floats > 5)
                f[5] = 0.75f;
        }
        buffer->unlock();
        vertices->vertexBufferBinding->setBinding(0, buffer);
        vertices->vertexCount = count;
    }
};

struct Indices
{
    std::unique_ptr<Ogre::IndexData> data{new Ogre::IndexData};

    Indices(Ogre::HardwareBufferManagerBase& buffers, const std::vector<std::uint16_t>& values)
    {
        data->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, values.size(),
                                                      Ogre::HardwareBuffer::HBU_STATIC, false);
        data->indexBuffer->writeData(0, values.size() * 2, values.data());
        data->indexCount = values.size();
    }
};

} // namespace RenderTest
