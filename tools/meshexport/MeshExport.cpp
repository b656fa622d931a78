// Writes the substitute model "NodeTrack.mesh": a box of edge 10 centred on the origin,
// one sub-mesh with its own geometry (positions, normals, texture coordinates) and the
// default material, in the engine's current mesh format.
//   korv-meshexport OUTPUT
#include "engine/render/mesh/MeshSerializer.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreFileSystem.h>
#include <OgreLogManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSubMesh.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
void buildBox(Ogre::Mesh* mesh)
{
    const float h = 5.0f;
    // Per face: normal, then the two axes spanning it.
    const float faces[6][9] = {
        {1, 0, 0, 0, 0, -1, 0, 1, 0},  {-1, 0, 0, 0, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 0, 0, 0, -1},
        {0, -1, 0, 1, 0, 0, 0, 0, 1},  {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, -1, 0, 0, 0, 1, 0},
    };
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
    for (const auto& f : faces)
    {
        const std::uint16_t first = static_cast<std::uint16_t>(vertices.size() / 8);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
        {
            for (int k = 0; k < 3; ++k)
                vertices.push_back(h * (f[k] + c[0] * f[3 + k] + c[1] * f[6 + k]));
            for (int k = 0; k < 3; ++k)
                vertices.push_back(f[k]);
            vertices.push_back((c[0] + 1) / 2);
            vertices.push_back((1 - c[1]) / 2);
        }
        for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(first + i));
    }

    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->setMaterialName("BaseWhite");
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    sub->vertexData->vertexCount = vertices.size() / 8;
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    Ogre::HardwareVertexBufferSharedPtr vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        32, sub->vertexData->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vbuf->writeData(0, vbuf->getSizeInBytes(), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);
    sub->indexData->indexCount = indices.size();
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    sub->indexData->indexBuffer->writeData(0, indices.size() * 2, indices.data(), true);
    mesh->nameSubMesh("NodeTrack", 0);
    mesh->_setBounds(Ogre::AxisAlignedBox(-h, -h, -h, h, h, h), false);
    mesh->_setBoundingSphereRadius(h * 1.7320508f);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: korv-meshexport OUTPUT\n");
        return 2;
    }
    auto* logs = new Ogre::LogManager;
    logs->createLog("meshexport.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    auto* buffers = new Ogre::DefaultHardwareBufferManager;
    int result = 0;
    try
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("NodeTrack.mesh", "General");
        mesh->load(); // OGRE frees only what a loaded mesh holds
        buildBox(mesh.get());
        auto* file = new std::fstream(argv[1], std::ios::out | std::ios::binary | std::ios::trunc);
        if (!*file)
        {
            std::fprintf(stderr, "korv-meshexport: cannot write %s\n", argv[1]);
            delete file;
            result = 1;
        }
        else
        {
            Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(argv[1], file, true));
            Ogre::Ext::MeshSerializer().exportMesh(mesh.get(), stream);
            stream->close();
        }
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
    catch (const Ogre::Exception& e)
    {
        std::fprintf(stderr, "korv-meshexport: %s\n", e.getFullDescription().c_str());
        result = 1;
    }
    delete buffers;
    delete root;
    delete logs;
    return result;
}
