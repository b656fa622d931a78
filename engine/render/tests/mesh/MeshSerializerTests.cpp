#include "MeshFixtures.h"

#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreEdgeListBuilder.h>
#include <OgreKeyFrame.h>
#include <OgrePose.h>
#include <OgreSubMesh.h>

using namespace RenderTest;
using Ogre::Ext::MeshAdditions;

namespace
{
class MeshSerializerTest : public MeshTest
{
protected:
    const Ogre::VertexBoneAssignments& holder(int sub)
    {
        std::shared_ptr<MeshAdditions> side = MeshAdditions::find(*mesh);
        EXPECT_TRUE(side);
        return sub < 0 ? side->mVertexBoneAssignments : side->subMesh(sub).mVertexBoneAssignments;
    }
    std::string refused(const Bytes& bytes)
    {
        meshPtr = newMesh("m");
        mesh = meshPtr.get();
        const std::string text = thrownDescription([&] { importBytes(bytes, mesh); });
        // A refused file leaves nothing behind.
        EXPECT_EQ(mesh->getNumSubMeshes(), 0u);
        EXPECT_EQ(mesh->sharedVertexData, nullptr);
        return text;
    }
};

std::vector<std::uint32_t> tableOf(const Ogre::VertexBoneAssignments& h)
{
    return h.mVertexIndices;
}

std::vector<std::tuple<std::uint32_t, unsigned short, float>> recordsOf(const Ogre::VertexBoneAssignments& h)
{
    std::vector<std::tuple<std::uint32_t, unsigned short, float>> out;
    for (const auto& a : h.mBoneAssignments)
        out.emplace_back(a.vertexIndex, a.boneIndex, a.weight);
    return out;
}

std::vector<float> floatsOf(const Ogre::HardwareVertexBufferSharedPtr& buffer)
{
    std::vector<float> values(buffer->getSizeInBytes() / 4);
    buffer->readData(0, buffer->getSizeInBytes(), values.data());
    return values;
}
} // namespace

TEST_F(MeshSerializerTest, ReadsEveryPartOfAVersion200File)
{
    load(richMesh());
    ASSERT_EQ(mesh->getNumSubMeshes(), 2u);
    ASSERT_NE(mesh->sharedVertexData, nullptr);
    EXPECT_EQ(mesh->sharedVertexData->vertexCount, 4u);

    Ogre::SubMesh* body = mesh->getSubMesh(0);
    Ogre::SubMesh* head = mesh->getSubMesh(1);
    EXPECT_TRUE(body->useSharedVertices);
    EXPECT_EQ(body->indexData->indexCount, 6u);
    EXPECT_EQ(body->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
    EXPECT_FALSE(head->useSharedVertices);
    ASSERT_NE(head->vertexData, nullptr);
    EXPECT_EQ(head->vertexData->vertexCount, 3u);
    EXPECT_EQ(head->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    EXPECT_EQ(body->operationType, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    EXPECT_EQ(body->getAliasTextureIterator().peekNextValue(), "a.dds");
    EXPECT_EQ(MeshAdditions::find(*mesh)->subMesh(1).mMaterialName, "mat_b");

    EXPECT_EQ(mesh->getSkeletonName(), "m.skeleton");
    EXPECT_EQ(tableOf(holder(-1)), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(tableOf(holder(0)), std::vector<std::uint32_t>{});
    EXPECT_EQ(tableOf(holder(1)), (std::vector<std::uint32_t>{0, 1, 3}));
    EXPECT_EQ(holder(1).mBoneAssignments.size(), 4u);
    EXPECT_TRUE(holder(1).mOutOfDate);
    EXPECT_FALSE(holder(0).mOutOfDate);

    // Both level-of-detail index lists, the edge lists of both levels.
    ASSERT_EQ(mesh->getNumLodLevels(), 2u);
    ASSERT_EQ(body->mLodFaceList.size(), 1u);
    EXPECT_EQ(body->mLodFaceList[0]->indexCount, 3u);
    EXPECT_EQ(head->mLodFaceList[0]->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    EXPECT_FALSE(mesh->hasManualLodLevel());
    EXPECT_TRUE(mesh->isEdgeListBuilt());
    const Ogre::EdgeData* edges = mesh->getEdgeList(0);
    ASSERT_NE(edges, nullptr);
    EXPECT_TRUE(edges->isClosed);
    ASSERT_EQ(edges->edgeGroups.size(), 1u);
    EXPECT_EQ(edges->edgeGroups[0].vertexData, mesh->sharedVertexData);

    EXPECT_EQ(mesh->getSubMeshNameMap().at("body"), 0);
    EXPECT_EQ(mesh->getSubMeshNameMap().at("head"), 1);
    EXPECT_FLOAT_EQ(mesh->getBoundingSphereRadius(), 3.75f);

    ASSERT_EQ(mesh->getPoseList().size(), 1u);
    EXPECT_EQ(mesh->getPoseList()[0]->getTarget(), 1);
    EXPECT_EQ(mesh->getPoseList()[0]->getVertexOffsets().at(2), Ogre::Vector3(0.1f, 0.2f, 0.3f));

    // Vertex tracks are OGRE's: entities play them.
    ASSERT_EQ(mesh->getNumAnimations(), 2u);
    Ogre::VertexAnimationTrack* morph = mesh->getAnimation("wave")->getVertexTrack(2);
    EXPECT_EQ(morph->getAnimationType(), Ogre::VAT_MORPH);
    EXPECT_EQ(morph->getAssociatedVertexData(), head->vertexData);
    ASSERT_EQ(morph->getNumKeyFrames(), 2u);
    EXPECT_EQ(floatsOf(morph->getVertexMorphKeyFrame(1)->getVertexBuffer())[8], 9.0f);
    Ogre::VertexAnimationTrack* pose = mesh->getAnimation("blink")->getVertexTrack(1);
    EXPECT_EQ(pose->getAnimationType(), Ogre::VAT_POSE);
    ASSERT_EQ(pose->getNumKeyFrames(), 2u);
    EXPECT_EQ(pose->getVertexPoseKeyFrame(0)->getPoseReferences().size(), 1u);
    EXPECT_TRUE(pose->getVertexPoseKeyFrame(1)->getPoseReferences().empty());

    ASSERT_EQ(head->extremityPoints.size(), 1u);
    EXPECT_EQ(head->extremityPoints[0], Ogre::Vector3(0.5f, 0.25f, 0.125f));
    EXPECT_TRUE(log().matching("older format").empty());
}

TEST_F(MeshSerializerTest, AManualLevelKeepsOnlyTheOtherMeshsName)
{
    RichOptions manual;
    manual.manualLod = true;
    load(richMesh(manual));
    ASSERT_EQ(mesh->getNumLodLevels(), 2u);
    EXPECT_TRUE(mesh->hasManualLodLevel());
    for (const Ogre::IndexData* generated : mesh->getSubMesh(0)->mLodFaceList)
        EXPECT_EQ(generated, nullptr); // no index lists of its own
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("m_far.mesh", "General")); // not loaded
    EXPECT_TRUE(mesh->isEdgeListBuilt());

    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
    const Bytes first = exportBytes(mesh);
    load(first);
    EXPECT_EQ(exportBytes(mesh), first);
    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.01f);
    const std::string name = "m_far.mesh\n";
    EXPECT_NE(std::search(first.begin(), first.end(), name.begin(), name.end()), first.end());
}

TEST_F(MeshSerializerTest, ByteSwappedFilesReadLikeNativeOnes)
{
    load(richMesh());
    const auto nativeTable = tableOf(holder(1));
    const auto nativeRecords = recordsOf(holder(1));
    const auto nativeShared = floatsOf(mesh->sharedVertexData->vertexBufferBinding->getBuffer(0));
    MeshAdditions::drop(*mesh);

    RichOptions swapped;
    swapped.bigEndian = true;
    load(richMesh(swapped));
    EXPECT_EQ(mesh->getNumSubMeshes(), 2u);
    EXPECT_EQ(tableOf(holder(1)), nativeTable);
    EXPECT_EQ(recordsOf(holder(1)), nativeRecords);
    EXPECT_EQ(floatsOf(mesh->sharedVertexData->vertexBufferBinding->getBuffer(0)), nativeShared);
    EXPECT_EQ(mesh->getSubMesh(1)->extremityPoints[0], Ogre::Vector3(0.5f, 0.25f, 0.125f));
}

TEST_F(MeshSerializerTest, RecordsOfVersion140GiveTheHoldersOfTheVersion200Block)
{
    load(richMesh());
    const auto mesh200 = recordsOf(holder(-1));
    auto sub200 = recordsOf(holder(1));
    // Each added record becomes the first of its vertex's run.
    std::swap(sub200[1], sub200[2]);
    const auto table200 = tableOf(holder(1));
    MeshAdditions::drop(*mesh);

    RichOptions old;
    old.version = Version::V140;
    load(richMesh(old));
    EXPECT_EQ(recordsOf(holder(-1)), mesh200);
    EXPECT_EQ(recordsOf(holder(1)), sub200);
    EXPECT_EQ(tableOf(holder(1)), table200);
    const auto warnings = log().matching("older format");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "WARNING: m is an older format ([MeshSerializer_v1.40]); you should upgrade it as soon "
                                "as possible using the OgreMeshUpgrade tool.");
}

TEST_F(MeshSerializerTest, ChunksOfTheOtherAssignmentFormAreSkippedByTheirLength)
{
    RichOptions stray;
    stray.strayRecord = true;
    load(richMesh(stray));
    // The mesh went on past the stray record: skeleton, LOD and animations are there.
    EXPECT_EQ(mesh->getSkeletonName(), "m.skeleton");
    EXPECT_EQ(mesh->getNumAnimations(), 2u);
    EXPECT_EQ(holder(-1).mBoneAssignments.size(), 4u);

    // And a block in an older file.
    MeshBytes w;
    w.header("[MeshSerializer_v1.40]");
    w.chunk(0x3000, [&] {
        w.b(false);
        w.assignmentBlock({0}, {{0, 5, 1.0f}});
        w.chunk(0x9000, [&] {
            for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 2.0f})
                w.f32(f);
        });
    });
    load(w.data);
    EXPECT_FLOAT_EQ(mesh->getBoundingSphereRadius(), 2.0f);
    EXPECT_TRUE(holder(-1).empty());
}

TEST_F(MeshSerializerTest, AnUnknownChunkEndsTheMeshWithALine)
{
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(false);
        w.chunk(0x1234, [&] { w.u32(7); });
        w.chunk(0x9000, [&] {
            for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 2.0f})
                w.f32(f);
        });
    });
    load(w.data);
    EXPECT_EQ(mesh->getBoundingSphereRadius(), 0.0f); // the bounds came after it
    const auto lines = log().matching("0x1234");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("模型[m]"), std::string::npos);
    EXPECT_NE(lines[0].text.find("32"), std::string::npos); // its offset
}

TEST_F(MeshSerializerTest, ReadsVersion130EdgeListsAndRegroupsTheirTriangles)
{
    RichOptions o;
    o.version = Version::V130;
    load(richMesh(o));
    const Ogre::EdgeData* edges = mesh->getEdgeList(0);
    ASSERT_NE(edges, nullptr);
    EXPECT_FALSE(edges->isClosed); // one degenerate edge
    EXPECT_EQ(edges->edgeGroups[0].triStart, 0u);
    EXPECT_EQ(edges->edgeGroups[0].triCount, 1u);
}

TEST(ReorganiseTriangles, MovesTrianglesToTheirGroupsAndRemapsEdges)
{
    auto edgeData = [](std::vector<std::size_t> sets) {
        Ogre::EdgeData data;
        for (std::size_t i = 0; i < sets.size(); ++i)
        {
            Ogre::EdgeData::Triangle t{};
            t.vertexSet = sets[i];
            t.indexSet = i; // marks the original position
            data.triangles.push_back(t);
            data.triangleFaceNormals.push_back(Ogre::Vector4(float(i), 0, 0, 0));
        }
        data.edgeGroups.resize(2);
        Ogre::EdgeData::Edge e{};
        e.triIndex[0] = 1;
        e.triIndex[1] = 2;
        e.degenerate = false;
        data.edgeGroups[1].edges.push_back(e);
        return data;
    };

    Ogre::EdgeData mixed = edgeData({0, 1, 0});
    Ogre::Ext::MeshSerializerImpl::reorganiseTriangles(&mixed);
    EXPECT_EQ(mixed.triangles[0].indexSet, 0u);
    EXPECT_EQ(mixed.triangles[1].indexSet, 2u);
    EXPECT_EQ(mixed.triangles[2].indexSet, 1u);
    EXPECT_EQ(mixed.triangleFaceNormals[1].x, 2.0f);
    EXPECT_EQ(mixed.edgeGroups[0].triStart, 0u);
    EXPECT_EQ(mixed.edgeGroups[0].triCount, 2u);
    EXPECT_EQ(mixed.edgeGroups[1].triStart, 2u);
    EXPECT_EQ(mixed.edgeGroups[1].edges[0].triIndex[0], 2u);
    EXPECT_EQ(mixed.edgeGroups[1].edges[0].triIndex[1], 1u);

    // Grouped triangles keep their order, group 1 first included.
    Ogre::EdgeData grouped = edgeData({1, 0, 0});
    Ogre::Ext::MeshSerializerImpl::reorganiseTriangles(&grouped);
    EXPECT_EQ(grouped.triangles[0].indexSet, 0u);
    EXPECT_EQ(grouped.edgeGroups[1].triStart, 0u);
    EXPECT_EQ(grouped.edgeGroups[1].triCount, 1u);
    EXPECT_EQ(grouped.edgeGroups[0].triStart, 1u);
    EXPECT_EQ(grouped.edgeGroups[0].triCount, 2u);
    EXPECT_EQ(grouped.edgeGroups[1].edges[0].triIndex[0], 1u);
}

TEST_F(MeshSerializerTest, ReadsLegacyGeometryArrays)
{
    for (const char* version : {"[MeshSerializer_v1.20]", "[MeshSerializer_v1.10]"})
    {
        SCOPED_TRACE(version);
        MeshBytes w;
        w.header(version);
        w.chunk(0x3000, [&] {
            w.b(false);
            w.chunk(0x4000, [&] {
                w.str("legacy");
                w.b(false);
                w.u32(3);
                w.b(false);
                for (std::uint16_t i : {0, 1, 2})
                    w.u16(i);
                w.chunk(0x5000, [&] {
                    w.u32(3);
                    for (int k = 0; k < 9; ++k)
                        w.f32(float(k));
                    w.chunk(0x5100, [&] {
                        for (int k = 0; k < 9; ++k)
                            w.f32(1.0f);
                    });
                    w.chunk(0x5300, [&] {
                        w.u16(2);
                        for (float f : {0.0f, 0.25f, 1.0f, 0.5f, 0.5f, 1.0f})
                            w.f32(f);
                    });
                });
                w.chunk(0x4010, [&] { w.u16(4); });
            });
        });
        load(w.data);
        const Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
        ASSERT_EQ(data->vertexDeclaration->getElementCount(), 3u);
        const Ogre::VertexElement* uv = data->vertexDeclaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES);
        ASSERT_NE(uv, nullptr);
        EXPECT_EQ(uv->getSource(), 2);
        const std::vector<float> values = floatsOf(data->vertexBufferBinding->getBuffer(2));
        const bool flipped = std::string(version) == "[MeshSerializer_v1.10]";
        EXPECT_FLOAT_EQ(values[1], flipped ? 0.75f : 0.25f);
        EXPECT_FLOAT_EQ(values[3], flipped ? 0.5f : 0.5f);
        EXPECT_FLOAT_EQ(values[5], flipped ? 0.0f : 1.0f);
        EXPECT_TRUE(mesh->getAutoBuildEdgeLists());
    }
}

TEST_F(MeshSerializerTest, RefusesBadHeadersAndVersions)
{
    EXPECT_EQ(refused({0x12, 0x34, 0x00}), "Can't find a header chunk to determine endianness");
    EXPECT_EQ(refused({}), "Can't find a header chunk to determine endianness");
    MeshBytes v150;
    v150.header("[MeshSerializer_v1.50]");
    EXPECT_EQ(refused(v150.data), "Cannot find serializer implementation for current version [MeshSerializer_v1.50]");
}

TEST_F(MeshSerializerTest, RefusesDamagedGeometry)
{
    // A second buffer for bind index 0.
    auto twoBuffers = [] {
        MeshBytes w;
        w.header("[MeshSerializer_v2.00]");
        w.chunk(0x3000, [&] {
            w.b(false);
            w.chunk(0x4000, [&] {
                w.str("x");
                w.b(false);
                w.u32(0);
                w.b(false);
                w.chunk(0x5000, [&] {
                    w.u32(1);
                    w.chunk(0x5100, [&] {
                        w.chunk(0x5110, [&] {
                            for (std::uint16_t f : {0, 2, 1, 0, 0})
                                w.u16(f);
                        });
                    });
                    for (int copy = 0; copy < 2; ++copy)
                        w.chunk(0x5200, [&] {
                            w.u16(0);
                            w.u16(12);
                            w.chunk(0x5210, [&] {
                                for (int k = 0; k < 3; ++k)
                                    w.f32(1.0f);
                            });
                        });
                });
            });
        });
        return w.data;
    };
    EXPECT_EQ(refused(twoBuffers()), "这个顶点流已经存在");

    // An index past the vertex count.
    RichOptions pastEnd;
    pastEnd.sub1Index = 3;
    EXPECT_NE(refused(richMesh(pastEnd)).find("超出顶点数"), std::string::npos);

    // The third generated level chunk missing (one of two sub-meshes here: the second).
    RichOptions missing;
    missing.generatedChunks = 1;
    EXPECT_EQ(refused(richMesh(missing)), "Missing M_MESH_LOD_GENERATED stream in m");
}

TEST_F(MeshSerializerTest, RefusesAVertexCountThatNoVertexBytesBack)
{
    // An assignment below such a count would size the holder's table by the count alone.
    struct Case
    {
        const char* name;
        bool emptyVertices;
    };
    for (const Case& c : {Case{"no vertex buffer", false}, Case{"a buffer of empty vertices", true}})
    {
        SCOPED_TRACE(c.name);
        MeshBytes w;
        w.header("[MeshSerializer_v1.40]");
        w.chunk(0x3000, [&] {
            w.b(true);
            w.chunk(0x5000, [&] {
                w.u32(100000);
                w.chunk(0x5100, [&] {
                    w.chunk(0x5110, [&] {
                        for (std::uint16_t f : {0, 2, 1, 0, 0})
                            w.u16(f);
                    });
                });
                if (c.emptyVertices)
                    w.chunk(0x5200, [&] {
                        w.u16(1);
                        w.u16(0);
                        w.chunk(0x5210, [] {});
                    });
            });
            w.chunk(0x7000, [&] {
                w.u32(99999);
                w.u16(0);
                w.f32(1.0f);
            });
        });
        EXPECT_NE(refused(w.data).find("顶点数100000没有顶点数据"), std::string::npos);
    }
}

TEST_F(MeshSerializerTest, RefusesElementTypesAndTablesThatDoNotFit)
{
    auto oneElement = [](std::uint16_t type, std::uint16_t offset, std::uint16_t size) {
        MeshBytes w;
        w.header("[MeshSerializer_v2.00]");
        w.chunk(0x3000, [&] {
            w.b(false);
            w.chunk(0x5000, [&] {
                w.u32(2);
                w.chunk(0x5100, [&] {
                    w.chunk(0x5110, [&] {
                        for (std::uint16_t f : {std::uint16_t(0), type, std::uint16_t(1), offset, std::uint16_t(0)})
                            w.u16(f);
                    });
                });
                w.chunk(0x5200, [&] {
                    w.u16(0);
                    w.u16(size);
                    w.chunk(0x5210, [&] {
                        for (int k = 0; k < size * 2; ++k)
                            w.u8(0);
                    });
                });
            });
        });
        return w.data;
    };
    EXPECT_EQ(refused(oneElement(12, 0, 8)), "Invalid type");
    // An element declared past the end of its own vertex.
    EXPECT_EQ(refused(oneElement(2, 40, 12)).rfind("模型文件已损坏", 0), 0u);

    // A v2.00 table entry that points at another vertex's run.
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(true);
        sharedGeometry(w);
        w.assignmentBlock({0, 0, 2}, {{0, 0, 1.0f}, {1, 0, 1.0f}, {2, 0, 1.0f}});
    });
    EXPECT_NE(refused(w.data).find("骨骼绑定顶点表与绑定不符"), std::string::npos);

    // An assignment count far beyond the bytes left.
    MeshBytes huge;
    huge.header("[MeshSerializer_v2.00]");
    huge.chunk(0x3000, [&] {
        huge.b(true);
        sharedGeometry(huge);
        huge.chunk(0x7100, [&] {
            huge.u32(0);
            huge.u32(0x10000000);
        });
    });
    EXPECT_NE(refused(huge.data).find("超出文件末尾"), std::string::npos);
}

TEST_F(MeshSerializerTest, RefusesTrackTypesOtherThanMorphAndPose)
{
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(false);
        sharedGeometry(w);
        w.chunk(0xD000, [&] {
            w.chunk(0xD100, [&] {
                w.str("odd");
                w.f32(1.0f);
                w.chunk(0xD110, [&] {
                    w.u16(3);
                    w.u16(0);
                });
            });
        });
    });
    EXPECT_NE(refused(w.data).find("顶点动画轨道类型3无效"), std::string::npos);
}

TEST_F(MeshSerializerTest, EveryCutFileIsRefusedUnlessCutBetweenChunks)
{
    const MeshBytes writer = richMeshWriter();
    const Bytes& full = writer.data;
    for (std::size_t length = 0; length < full.size(); ++length)
    {
        Bytes prefix(full.begin(), full.begin() + length);
        meshPtr = newMesh("m");
        mesh = meshPtr.get();
        try
        {
            importBytes(prefix, mesh);
            // The format has no end mark: a file cut where a chunk starts is a shorter
            // mesh, and nothing of it is left locked.
            EXPECT_NE(std::find(writer.chunkStarts.begin(), writer.chunkStarts.end(), length),
                      writer.chunkStarts.end())
                << length;
            if (mesh->sharedVertexData)
            {
                for (const auto& b : mesh->sharedVertexData->vertexBufferBinding->getBindings())
                    EXPECT_FALSE(b.second->isLocked());
            }
            for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
            {
                const Ogre::SubMesh* sub = mesh->getSubMesh(i);
                if (sub->indexData->indexBuffer)
                {
                    EXPECT_FALSE(sub->indexData->indexBuffer->isLocked());
                }
                if (sub->vertexData)
                {
                    for (const auto& b : sub->vertexData->vertexBufferBinding->getBindings())
                        EXPECT_FALSE(b.second->isLocked());
                }
            }
        }
        catch (const Ogre::Exception&)
        {
            EXPECT_EQ(mesh->getNumSubMeshes(), 0u) << length;
            EXPECT_EQ(mesh->sharedVertexData, nullptr) << length;
            EXPECT_EQ(mesh->getNumAnimations(), 0u) << length;
            EXPECT_TRUE(mesh->getPoseList().empty()) << length;
        }
        MeshAdditions::drop(*mesh);
    }
}

TEST_F(MeshSerializerTest, ExportReadsBackByteForByte)
{
    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
    load(richMesh());
    const Bytes first = exportBytes(mesh);
    MeshAdditions::drop(*mesh);
    load(first);
    const Bytes second = exportBytes(mesh);
    EXPECT_EQ(first, second);
    Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.01f);

    // The sub-mesh without assignments carries an empty 14-byte block.
    const std::uint8_t empty[] = {0x00, 0x71, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NE(std::search(first.begin(), first.end(), std::begin(empty), std::end(empty)), first.end());
}

TEST_F(MeshSerializerTest, ExportWritesAnEmptyNameTableAndRefusesUnsetBounds)
{
    meshPtr = newMesh("m");
    mesh = meshPtr.get();
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = true;
    EXPECT_EQ(thrownDescription([&] { exportBytes(mesh); }),
              "The Mesh you have supplied does not have its bounds completely defined. Define them first before "
              "exporting.");

    mesh->_setBounds(Ogre::AxisAlignedBox(-1, -1, -1, 1, 1, 1), false);
    mesh->_setBoundingSphereRadius(2.0f);
    const Bytes bytes = exportBytes(mesh);
    const std::uint8_t table[] = {0x00, 0xA0, 6, 0, 0, 0};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(table), std::end(table)), bytes.end());
    // Without a skeleton: skeletallyAnimated 0 and no mesh-level block.
    const std::size_t meshAt = 2 + std::string("[MeshSerializer_v2.00]\n").size();
    EXPECT_EQ(bytes[meshAt], 0x00);
    EXPECT_EQ(bytes[meshAt + 1], 0x30);
    EXPECT_EQ(bytes[meshAt + 6], 0);
}

TEST_F(MeshSerializerTest, RefusesLevelsOfDetailAfterTheEdgeLists)
{
    MeshBytes w;
    w.header("[MeshSerializer_v2.00]");
    w.chunk(0x3000, [&] {
        w.b(false);
        sharedGeometry(w);
        w.chunk(0xB000, [] {});
        w.chunk(0x8000, [&] {
            w.u16(2);
            w.b(true);
        });
        w.chunk(0x8100, [&] {
            w.f32(1.0f);
            w.chunk(0x8110, [&] { w.str("far.mesh"); });
        });
    });
    EXPECT_NE(refused(w.data).find("细节层次在边表之后"), std::string::npos);
}

TEST_F(MeshSerializerTest, RefusesBoundsAndOrdersOgreCannotHold)
{
    // A box whose minimum is above its maximum (OGRE's box would abort on it).
    MeshBytes bounds;
    bounds.header("[MeshSerializer_v2.00]");
    bounds.chunk(0x3000, [&] {
        bounds.b(false);
        bounds.chunk(0x9000, [&] {
            for (float f : {1.0f, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f, 2.0f})
                bounds.f32(f);
        });
    });
    EXPECT_NE(refused(bounds.data).find("包围盒无效"), std::string::npos);

    // A sub-mesh after the levels of detail would have no index lists for them.
    MeshBytes late;
    late.header("[MeshSerializer_v2.00]");
    late.chunk(0x3000, [&] {
        late.b(false);
        sharedGeometry(late);
        late.chunk(0x8000, [&] {
            late.u16(2);
            late.b(true);
        });
        late.chunk(0x8100, [&] {
            late.f32(1.0f);
            late.chunk(0x8110, [&] { late.str("far.mesh"); });
        });
        late.chunk(0x4000, [&] {
            late.str("x");
            late.b(true);
            late.u32(0);
            late.b(false);
        });
    });
    EXPECT_NE(refused(late.data).find("子模型在细节层次之后"), std::string::npos);
}
