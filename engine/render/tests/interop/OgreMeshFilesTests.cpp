// Files OGRE 1.12's own serializer writes in the older formats read into the same
// geometry and bone assignments.
#include "../RenderFixture.h"

#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"
#ifdef KORV_NODETRACK_MESH
#include "KorvTestPath.h"
#endif

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSubMesh.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace RenderTest;
using Ogre::Ext::MeshAdditions;

namespace
{
// A whole file and a read-only stream over it (the text must outlive the stream).
Ogre::DataStreamPtr fileStream(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(const_cast<char*>(bytes.data()), bytes.size(), false, true));
}

Ogre::MeshPtr skinnedOgreMesh(const std::string& name, std::uint32_t vertices)
{
    Ogre::MeshPtr mesh = emptyMesh(name);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->setMaterialName("BaseWhite");
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    sub->vertexData->vertexCount = vertices;
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    Ogre::HardwareVertexBufferSharedPtr vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        12, vertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    std::vector<float> positions(vertices * 3);
    for (std::uint32_t i = 0; i < positions.size(); ++i)
        positions[i] = float(i % 97);
    vbuf->writeData(0, vbuf->getSizeInBytes(), positions.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);
    sub->indexData->indexCount = 3;
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    const std::uint16_t indices[3] = {0, 1, 2};
    sub->indexData->indexBuffer->writeData(0, sizeof indices, indices, true);
    for (std::uint32_t v = 0; v < vertices; ++v)
        for (unsigned short k = 0; k < 2; ++k)
        {
            Ogre::VertexBoneAssignment a;
            a.vertexIndex = v;
            a.boneIndex = static_cast<unsigned short>((v + k) % 50);
            a.weight = k ? 0.25f : 0.75f;
            sub->addBoneAssignment(a);
        }
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 96, 96, 96), false);
    mesh->_setBoundingSphereRadius(170.0f);
    return mesh;
}
} // namespace

TEST_F(RenderFixture, ReadsTheVersion140FilesOgreWrites)
{
    Ogre::MeshPtr source = skinnedOgreMesh("ogre_source.mesh", 5);
    const std::string path = testing::TempDir() + "ogre_v140.mesh";
    Ogre::MeshSerializer().exportMesh(source.get(), path, Ogre::MESH_VERSION_1_4);
    std::string bytes;
    Ogre::DataStreamPtr input = fileStream(path, bytes);
    std::remove(path.c_str());
    ASSERT_FALSE(bytes.empty());

    Ogre::MeshPtr mesh = emptyMesh("ogre_read.mesh");
    Ogre::Ext::MeshSerializer().importMesh(input, mesh.get());
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 5u);
    EXPECT_EQ(log().matching("is an older format ([MeshSerializer_v1.40])").size(), 1u);

    // OGRE keeps assignments in a multimap by vertex; the holder has the same per vertex.
    const Ogre::VertexBoneAssignments& holder = MeshAdditions::find(*mesh)->subMesh(0).mVertexBoneAssignments;
    EXPECT_TRUE(holder.isConsistent());
    ASSERT_EQ(holder.mBoneAssignments.size(), 10u);
    for (const Ogre::VertexBoneAssignment& a : holder.mBoneAssignments)
    {
        const auto range = source->getSubMesh(0)->getBoneAssignments().equal_range(a.vertexIndex);
        bool found = false;
        for (auto it = range.first; it != range.second; ++it)
            found = found || (it->second.boneIndex == a.boneIndex && it->second.weight == a.weight);
        EXPECT_TRUE(found) << a.vertexIndex << " " << a.boneIndex;
    }
    MeshAdditions::drop(*mesh);
    Ogre::MeshManager::getSingleton().remove(mesh);
    Ogre::MeshManager::getSingleton().remove(source);
}

#ifdef KORV_NODETRACK_MESH
TEST_F(RenderFixture, TheBuiltSubstituteModelReadsBackAsABox)
{
    std::string bytes;
    Ogre::DataStreamPtr input = fileStream(KORV_NODETRACK_MESH, bytes);
    ASSERT_FALSE(bytes.empty());
    Ogre::MeshPtr mesh = emptyMesh("nodetrack_check.mesh");
    Ogre::Ext::MeshSerializer().importMesh(input, mesh.get());
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 24u);
    EXPECT_EQ(mesh->getSubMesh(0)->indexData->indexCount, 36u);
    EXPECT_EQ(mesh->getSubMeshNameMap().count("NodeTrack"), 1u);
    EXPECT_TRUE(log().matching("older format").empty());
    MeshAdditions::drop(*mesh);
    Ogre::MeshManager::getSingleton().remove(mesh);
}
#endif
