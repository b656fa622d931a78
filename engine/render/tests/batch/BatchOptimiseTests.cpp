#include "../RenderFixture.h"
#include "BatchGeometry.h"

#include "engine/render/batch/BatchOptimise.h"
#include "engine/render/batch/OptimiseGeometryBucket.h"
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreSubMesh.h>

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreVertexIndexData.h>

#include <memory>

using namespace RenderTest;

namespace
{
std::vector<std::uint32_t> readIndices(const Ogre::IndexData& data)
{
    std::vector<std::uint32_t> out(data.indexCount);
    const void* p = data.indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = data.indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT
                     ? static_cast<const std::uint32_t*>(p)[i]
                     : static_cast<const std::uint16_t*>(p)[i];
    data.indexBuffer->unlock();
    return out;
}

class BatchOptimiseTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        mMaterial = Ogre::MaterialManager::getSingleton().create("bo_plain", "General");
        mOtherName = Ogre::MaterialManager::getSingleton().create("bo_plain_copy", "General");
    }
    void TearDown() override
    {
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
        Ogre::MaterialManager::getSingleton().remove(mOtherName);
    }

    Ogre::BatchOptimise::Geometry geometry(Source& s, Indices& i, float uMax, const void* owner = nullptr)
    {
        Ogre::BatchOptimise::Geometry g;
        g.material = mMaterial;
        if (uMax > 0)
            g.texCoordBounds = {Ogre::AxisAlignedBox(0, 0, 0, uMax, 1, 0)};
        g.vertexData = s.vertices.get();
        g.indexData = i.data.get();
        g.boneAssignments = &s.bones;
        g.owner = owner;
        return g;
    }

    Ogre::DefaultHardwareBufferManagerBase mBuffers;
    Ogre::MaterialPtr mMaterial, mOtherName;
};
} // namespace

TEST_F(BatchOptimiseTest, SharedVertexDataKeepsIndicesInAreaOrder)
{
    Source shared(mBuffers, 6, Ogre::VET_FLOAT2);
    Indices small(mBuffers, {0, 1, 2}), large(mBuffers, {3, 4, 5});
    Ogre::BatchOptimise batch;
    batch.geometries = {geometry(shared, small, 0.25f), geometry(shared, large, 1.0f)};
    batch.geometries[1].material = mOtherName; // equal settings, another name

    const Ogre::BatchOptimiseResultPtr result = batch.optimise(mBuffers);
    ASSERT_EQ(result->geometries.size(), 1u);
    const Ogre::BatchOptimiseResult::GeometryResult& merged = result->geometries[0];
    EXPECT_EQ(merged.vertexData, shared.vertices.get());
    EXPECT_FALSE(merged.ownsVertexData);
    EXPECT_TRUE(merged.ownsIndexData);
    EXPECT_EQ(readIndices(*merged.indexData), (std::vector<std::uint32_t>{3, 4, 5, 0, 1, 2}));
    EXPECT_EQ(merged.cloneName.rfind("bo_plain_dynamic", 0), 0u);
}

TEST_F(BatchOptimiseTest, LargeSourcesMergeWithWideIndices)
{
    Source a(mBuffers, 40000, Ogre::VET_FLOAT2), b(mBuffers, 40000, Ogre::VET_FLOAT3);
    Indices ia(mBuffers, {0, 1, 39999}), ib(mBuffers, {0, 2, 39999});
    Ogre::BatchOptimise batch;
    batch.geometries = {geometry(a, ia, 1.0f), geometry(b, ib, 0.5f)};

    const Ogre::BatchOptimiseResultPtr result = batch.optimise(mBuffers);
    ASSERT_EQ(result->geometries.size(), 1u);
    const Ogre::BatchOptimiseResult::GeometryResult& merged = result->geometries[0];
    ASSERT_TRUE(merged.ownsVertexData);
    EXPECT_EQ(merged.vertexData->vertexCount, 80000u);
    EXPECT_EQ(merged.indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    EXPECT_EQ(readIndices(*merged.indexData), (std::vector<std::uint32_t>{0, 1, 39999, 40000, 40002, 79999}));

    // float2 and float3 of one set give float3 in its own buffer; the float2 source's third is 0.
    const Ogre::VertexDeclaration& d = *merged.vertexData->vertexDeclaration;
    const Ogre::VertexElement* uv = d.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES);
    const Ogre::VertexElement* pos = d.findElementBySemantic(Ogre::VES_POSITION);
    ASSERT_TRUE(uv && pos);
    EXPECT_EQ(uv->getType(), Ogre::VET_FLOAT3);
    EXPECT_EQ(uv->getSource(), 1u);
    EXPECT_EQ(pos->getSource(), 0u);
    const Ogre::HardwareVertexBufferSharedPtr& uvs = merged.vertexData->vertexBufferBinding->getBuffer(1);
    const Ogre::HardwareVertexBufferSharedPtr& positions = merged.vertexData->vertexBufferBinding->getBuffer(0);
    const auto* u = static_cast<const float*>(uvs->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    const auto* p = static_cast<const float*>(positions->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    struct Probe
    {
        std::size_t vertex;
        float x, third;
    };
    for (const Probe& probe : {Probe{7, 7.0f, 0.0f}, Probe{40007, 7.0f, 0.75f}})
    {
        EXPECT_EQ(p[probe.vertex * 3], probe.x) << probe.vertex;
        EXPECT_EQ(u[probe.vertex * 3], 0.5f) << probe.vertex;
        EXPECT_EQ(u[probe.vertex * 3 + 2], probe.third) << probe.vertex;
    }
    uvs->unlock();
    positions->unlock();
}

TEST_F(BatchOptimiseTest, NothingMergedGivesAnEmptyResult)
{
    Source a(mBuffers, 3, Ogre::VET_FLOAT2), b(mBuffers, 3, Ogre::VET_FLOAT2);
    Indices ia(mBuffers, {0, 1, 2}), ib(mBuffers, {0, 1, 2});
    const int ownerA = 0, ownerB = 0;
    struct Case
    {
        const char* what;
        std::vector<Ogre::BatchOptimise::Geometry> geometries;
    };
    const Case cases[] = {
        {"one geometry", {geometry(a, ia, 1.0f)}},
        {"other owners", {geometry(a, ia, 1.0f, &ownerA), geometry(b, ib, 1.0f, &ownerB)}},
        {"no bounds in a bucket of two", {geometry(a, ia, 1.0f), geometry(b, ib, 0.0f)}},
    };
    for (const Case& c : cases)
    {
        Ogre::BatchOptimise batch;
        batch.geometries = c.geometries;
        EXPECT_TRUE(batch.optimise(mBuffers)->geometries.empty()) << c.what;
    }
}

TEST_F(BatchOptimiseTest, MeshGivesOneGeometryPerSubMesh)
{
    Ogre::MeshPtr mesh = emptyMesh("bo_mesh_geometries");
    mesh->sharedVertexData = new Ogre::VertexData;
    Ogre::SubMesh* onShared = mesh->createSubMesh();
    onShared->useSharedVertices = true;
    onShared->setMaterialName("bo_plain");
    Ogre::SubMesh* own = mesh->createSubMesh();
    own->useSharedVertices = false;
    own->vertexData = new Ogre::VertexData;
    own->operationType = Ogre::RenderOperation::OT_LINE_LIST;
    own->setMaterialName("bo_no_such_material");
    Ogre::Ext::MeshAdditions& additions = Ogre::Ext::MeshAdditions::of(*mesh);
    additions.subMesh(1).mTexCoordBounds = {Ogre::AxisAlignedBox(0, 0, 0, 0.5f, 0.5f, 0)};

    Ogre::BatchOptimise batch;
    batch.addMesh(mesh.get());
    ASSERT_EQ(batch.geometries.size(), 2u);
    const Ogre::BatchOptimise::Geometry& first = batch.geometries[0];
    const Ogre::BatchOptimise::Geometry& second = batch.geometries[1];
    EXPECT_EQ(first.material, mMaterial);
    EXPECT_EQ(first.vertexData, mesh->sharedVertexData);
    EXPECT_EQ(first.boneAssignments, &additions.mVertexBoneAssignments);
    EXPECT_EQ(first.indexData, onShared->indexData);
    EXPECT_TRUE(first.texCoordBounds.empty());
    EXPECT_FALSE(second.material) << "a missing material stays null";
    EXPECT_EQ(second.vertexData, own->vertexData);
    EXPECT_EQ(second.boneAssignments, &additions.subMesh(1).mVertexBoneAssignments);
    EXPECT_EQ(second.operationType, std::uint32_t(Ogre::RenderOperation::OT_LINE_LIST));
    ASSERT_EQ(second.texCoordBounds.size(), 1u);
    EXPECT_EQ(second.texCoordBounds[0].getMaximum().x, 0.5f);
    EXPECT_EQ(first.owner, nullptr);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

TEST(MergeVertexDeclarations, DropsBlendingAndPacksBySource)
{
    Ogre::DefaultHardwareBufferManagerBase buffers;
    // The manager owns both.
    Ogre::VertexDeclaration* target = buffers.createVertexDeclaration();
    Ogre::VertexDeclaration* source = buffers.createVertexDeclaration();
    source->addElement(0, 0, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 1);
    source->addElement(0, 8, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    source->addElement(0, 20, Ogre::VET_UBYTE4, Ogre::VES_BLEND_INDICES);
    source->addElement(1, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    source->addElement(1, 12, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    Ogre::OptimiseGeometryBucket::mergeVertexDeclarations(*target, *source);

    struct Expected
    {
        Ogre::VertexElementSemantic semantic;
        unsigned short index, source;
        std::size_t offset;
    };
    const Expected expected[] = {
        {Ogre::VES_POSITION, 0, 0, 0},
        {Ogre::VES_NORMAL, 0, 0, 12},
        {Ogre::VES_DIFFUSE, 0, 1, 0},
        {Ogre::VES_TEXTURE_COORDINATES, 1, 1, 4},
    };
    ASSERT_EQ(target->getElementCount(), 4u);
    for (const Expected& e : expected)
    {
        const Ogre::VertexElement* found = target->findElementBySemantic(e.semantic, e.index);
        ASSERT_TRUE(found) << e.semantic;
        EXPECT_EQ(found->getSource(), e.source) << e.semantic;
        EXPECT_EQ(found->getOffset(), e.offset) << e.semantic;
    }
}
