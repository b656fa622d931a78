#include "MeshFixtures.h"

#include <OgreSubMesh.h>

using namespace RenderTest;
using Ogre::Ext::MeshAdditions;
using Traits = Ogre::Ext::MeshSerializerImpl::RenderTraits;

namespace
{
class HeldBufferTest : public MeshTest
{
protected:
    const std::vector<Ogre::AxisAlignedBox>& bounds(std::size_t sub)
    {
        return MeshAdditions::find(*mesh)->subMesh(sub).mTexCoordBounds;
    }
};

// One sub-mesh with its own geometry of the given elements and vertices (floats or
// packed values), and a 32-bit index list.
Bytes ownGeometryMesh(const std::vector<MeshBytes::Element>& elements, std::uint32_t vertexCount,
                      const std::function<void(MeshBytes&, std::uint16_t, std::uint32_t)>& fill,
                      const std::vector<std::uint32_t>& indices)
{
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(false);
        w.chunk(0x4000, [&] {
            w.str("x");
            w.b(false);
            w.u32(static_cast<std::uint32_t>(indices.size()));
            w.b(true);
            for (std::uint32_t i : indices)
                w.u32(i);
            w.geometry(vertexCount, elements, [&](std::uint16_t s, std::uint32_t v) { fill(w, s, v); });
        });
    });
    return w.data;
}
} // namespace

TEST_F(HeldBufferTest, ConvertsPackedColoursToTheRenderSystemsType)
{
    // Source 0: ARGB, ABGR and unstated colours side by side. OGRE keeps no unstated
    // colour type: the file's are declared ARGB, the layout they are taken in.
    const Bytes bytes = ownGeometryMesh({{0, 10, 5, 0, 0}, {0, 11, 6, 4, 0}, {0, 4, 5, 8, 1}}, 2,
                                        [](MeshBytes& w, std::uint16_t, std::uint32_t) {
                                            w.u32(0xAA112233u);
                                            w.u32(0xAA112233u);
                                            w.u32(0xAA112233u);
                                        },
                                        {0, 1});
    struct Case
    {
        bool active;
        Ogre::VertexElementType dest;
        std::uint32_t argb, abgr, unstated;
        Ogre::VertexElementType types[3];
    };
    const Case cases[] = {
        {true, Ogre::VET_COLOUR_ARGB, 0xAA112233u, 0xAA332211u, 0xAA112233u,
         {Ogre::VET_COLOUR_ARGB, Ogre::VET_COLOUR_ARGB, Ogre::VET_COLOUR_ARGB}},
        {true, Ogre::VET_COLOUR_ABGR, 0xAA332211u, 0xAA112233u, 0xAA332211u,
         {Ogre::VET_COLOUR_ABGR, Ogre::VET_COLOUR_ABGR, Ogre::VET_COLOUR_ABGR}},
        {false, Ogre::VET_COLOUR_ABGR, 0xAA112233u, 0xAA112233u, 0xAA112233u,
         {Ogre::VET_COLOUR_ARGB, Ogre::VET_COLOUR_ABGR, Ogre::VET_COLOUR_ARGB}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.dest) + (c.active ? 0 : 100));
        Traits traits;
        traits.active = c.active;
        traits.colourType = c.dest;
        load(bytes, &traits);
        const Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
        std::uint32_t values[6];
        data->vertexBufferBinding->getBuffer(0)->readData(0, sizeof values, values);
        EXPECT_EQ(values[3], c.argb);
        EXPECT_EQ(values[4], c.abgr);
        EXPECT_EQ(values[5], c.unstated);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(data->vertexDeclaration->getElement(i)->getType(), c.types[i]);
    }
}

TEST_F(HeldBufferTest, NarrowsIndexListsForDevicesWithout32BitIndices)
{
    auto indexMesh = [](std::uint32_t count, std::uint32_t vertexCount) {
        std::vector<std::uint32_t> indices(count);
        for (std::uint32_t i = 0; i < count; ++i)
            indices[i] = i % vertexCount;
        return ownGeometryMesh({{0, 0, 1, 0, 0}}, vertexCount,
                               [](MeshBytes& w, std::uint16_t, std::uint32_t v) { w.f32(float(v)); }, indices);
    };
    Traits no32;
    no32.active = true;
    no32.has32BitIndex = false;
    no32.maxVertexIndex = 65535;
    Traits with32 = no32;
    with32.has32BitIndex = true;
    with32.maxVertexIndex = 0xFFFFFFFFu;
    struct Case
    {
        std::uint32_t count, vertices;
        const Traits* traits;
        Ogre::HardwareIndexBuffer::IndexType type;
    };
    const Case cases[] = {
        {1000, 100, &no32, Ogre::HardwareIndexBuffer::IT_16BIT},
        {65535, 100, &no32, Ogre::HardwareIndexBuffer::IT_32BIT},
        {1000, 100, &with32, Ogre::HardwareIndexBuffer::IT_32BIT},
        {1000, 100, nullptr, Ogre::HardwareIndexBuffer::IT_32BIT}, // no render system
        // Index values past 16 bits would point elsewhere once cut: kept 32-bit.
        {70000, 70000, &no32, Ogre::HardwareIndexBuffer::IT_32BIT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        Traits none;
        load(indexMesh(c.count, c.vertices), c.traits ? c.traits : &none);
        const Ogre::IndexData* indexData = mesh->getSubMesh(0)->indexData;
        EXPECT_EQ(indexData->indexBuffer->getType(), c.type);
        EXPECT_EQ(indexData->indexCount, c.count);
        std::vector<std::uint16_t> narrow(3);
        if (c.type == Ogre::HardwareIndexBuffer::IT_16BIT)
        {
            indexData->indexBuffer->readData(0, 6, narrow.data());
            EXPECT_EQ(narrow, (std::vector<std::uint16_t>{0, 1, 2}));
        }
    }
}

TEST_F(HeldBufferTest, RecordsTextureCoordinateBoundsPerSet)
{
    // Set 2 only: float2, three vertices of which the index list names two.
    const Bytes uv2 = ownGeometryMesh({{0, 1, 7, 0, 2}, {0, 3, 7, 8, 4}}, 3,
                                      [](MeshBytes& w, std::uint16_t, std::uint32_t v) {
                                          const float uv[3][2] = {{0.25f, 0.75f}, {9.0f, 9.0f}, {1.5f, -0.5f}};
                                          w.f32(uv[v][0]);
                                          w.f32(uv[v][1]);
                                          for (int k = 0; k < 4; ++k)
                                              w.f32(float(k));
                                      },
                                      {0, 2, 0});
    load(uv2);
    ASSERT_EQ(bounds(0).size(), 5u);
    EXPECT_TRUE(bounds(0)[0].isNull());
    EXPECT_EQ(bounds(0)[0].getMinimum(), Ogre::Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_TRUE(bounds(0)[1].isNull());
    ASSERT_TRUE(bounds(0)[2].isFinite());
    EXPECT_EQ(bounds(0)[2].getMinimum(), Ogre::Vector3(0.25f, -0.5f, 0.0f));
    EXPECT_EQ(bounds(0)[2].getMaximum(), Ogre::Vector3(1.5f, 0.75f, 0.0f));
    EXPECT_TRUE(bounds(0)[4].isNull()); // float x4 gives no points

    // An empty index list: a null box for the set.
    const Bytes empty = ownGeometryMesh({{0, 1, 7, 0, 0}}, 1,
                                        [](MeshBytes& w, std::uint16_t, std::uint32_t) {
                                            w.f32(1.0f);
                                            w.f32(1.0f);
                                        },
                                        {});
    load(empty);
    ASSERT_EQ(bounds(0).size(), 1u);
    EXPECT_TRUE(bounds(0)[0].isNull());
}

TEST_F(HeldBufferTest, SharedSubMeshesGetBoundsOnlyWhileTheSharedBuffersAreHeld)
{
    // Sub-mesh 0 (shared) is read while the shared buffers are held; sub-mesh 1 reads
    // its own geometry and releases them; sub-mesh 2 (shared) then gets no bounds.
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(false);
        sharedGeometry(w);
        auto sharedSub = [&] {
            w.chunk(0x4000, [&] {
                w.str("s");
                w.b(true);
                w.u32(2);
                w.b(false);
                w.u16(1);
                w.u16(3);
            });
        };
        sharedSub();
        w.chunk(0x4000, [&] {
            w.str("own");
            w.b(false);
            w.u32(0);
            w.b(false);
            w.geometry(1, {{0, 2, 1, 0, 0}}, [&](std::uint16_t, std::uint32_t) {
                for (int k = 0; k < 3; ++k)
                    w.f32(0.0f);
            });
        });
        sharedSub();
    });
    load(w.data);
    ASSERT_EQ(mesh->getNumSubMeshes(), 3u);
    ASSERT_EQ(bounds(0).size(), 1u);
    EXPECT_EQ(bounds(0)[0].getMinimum(), Ogre::Vector3(0.25f, 0.25f, 0.0f));
    EXPECT_EQ(bounds(0)[0].getMaximum(), Ogre::Vector3(0.75f, 0.75f, 0.0f));
    EXPECT_TRUE(bounds(2).empty());
}
