#pragma once
// Mesh files for the tests, written field by field.
#include "../MeshBytes.h"
#include "../RenderFixture.h"

#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"

#include <OgreException.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>

#include <string>
#include <vector>

namespace RenderTest
{
using Bytes = std::vector<std::uint8_t>;

enum class Version
{
    V200,
    V140,
    V130,
};

inline const char* versionText(Version v)
{
    switch (v)
    {
    case Version::V200:
        return "[MeshSerializer_v2.00]";
    case Version::V140:
        return "[MeshSerializer_v1.40]";
    default:
        return "[MeshSerializer_v1.30]";
    }
}

struct RichOptions
{
    Version version = Version::V200;
    bool bigEndian = false;
    bool lod = true;
    bool manualLod = false; // the lower level is another mesh
    int generatedChunks = -1; // per level; -1: one for every sub-mesh
    bool edges = true;
    bool poses = true;
    bool animations = true;
    bool extremes = true;
    bool strayRecord = false;    // a v1.40 assignment chunk inside a v2.00 file
    std::uint32_t sub1Index = 2; // the last index of sub-mesh 1
};

// Assignments of one vertex data in the version's form.
inline void writeAssignments(MeshBytes& w, Version v, bool meshLevel, const std::vector<std::uint32_t>& table,
                             const std::vector<MeshBytes::Assignment>& records)
{
    if (v == Version::V200)
    {
        w.assignmentBlock(table, records);
        return;
    }
    for (const MeshBytes::Assignment& a : records)
        w.chunk(meshLevel ? 0x7000 : 0x4100, [&] {
            w.u32(a.vertex);
            w.u16(a.bone);
            w.f32(a.weight);
        });
}

inline void sharedGeometry(MeshBytes& w)
{
    // Source 0: position and uv; source 1: an ABGR colour.
    w.geometry(4, {{0, 2, 1, 0, 0}, {0, 1, 7, 12, 0}, {1, 11, 5, 0, 0}}, [&](std::uint16_t s, std::uint32_t v) {
        if (s == 0)
        {
            const float p[5] = {float(v), float(v) * 2, -float(v), 0.25f * v, 1.0f - 0.25f * v};
            for (float f : p)
                w.f32(f);
        }
        else
            w.u32(0xFF102030u + v);
    });
}

inline MeshBytes richMeshWriter(const RichOptions& o = RichOptions())
{
    MeshBytes w(o.bigEndian);
    w.header(versionText(o.version));
    w.chunk(0x3000, [&] {
        w.b(true);
        sharedGeometry(w);
        w.chunk(0x4000, [&] {
            w.str("mat_a");
            w.b(true);
            w.u32(6);
            w.b(false);
            for (std::uint16_t i : {0, 1, 2, 0, 2, 3})
                w.u16(i);
            w.chunk(0x4200, [&] {
                w.str("diffuse");
                w.str("a.dds");
            });
            w.chunk(0x4010, [&] { w.u16(4); });
            writeAssignments(w, o.version, false, {}, {});
        });
        w.chunk(0x4000, [&] {
            w.str("mat_b");
            w.b(false);
            w.u32(3);
            w.b(true);
            for (std::uint32_t i : {0u, 1u, o.sub1Index})
                w.u32(i);
            w.geometry(3, {{0, 2, 1, 0, 0}, {0, 1, 7, 12, 0}}, [&](std::uint16_t, std::uint32_t v) {
                const float p[5] = {1.0f + v, 0.0f, 0.0f, 0.5f, 0.5f * v};
                for (float f : p)
                    w.f32(f);
            });
            w.chunk(0x4010, [&] { w.u16(4); });
            writeAssignments(w, o.version, false, {0, 1, 3}, {{0, 1, 1.0f}, {1, 2, 0.5f}, {1, 3, 0.5f}, {2, 1, 1.0f}});
        });
        if (o.strayRecord)
            w.chunk(0x7000, [&] {
                w.u32(0);
                w.u16(0);
                w.f32(1.0f);
            });
        w.chunk(0x6000, [&] { w.str("m.skeleton"); });
        writeAssignments(w, o.version, true, {0, 1, 2, 3}, {{0, 0, 1.0f}, {1, 0, 1.0f}, {2, 0, 1.0f}, {3, 0, 1.0f}});
        if (o.lod)
        {
            w.chunk(0x8000, [&] {
                w.u16(2);
                w.b(o.manualLod);
            });
            if (o.manualLod)
                w.chunk(0x8100, [&] {
                    w.f32(400.0f);
                    w.chunk(0x8110, [&] { w.str("m_far.mesh"); });
                });
            else
                w.chunk(0x8100, [&] {
                    w.f32(100.0f);
                    const int chunks = o.generatedChunks < 0 ? 2 : o.generatedChunks;
                    if (chunks > 0)
                        w.chunk(0x8120, [&] {
                            w.u32(3);
                            w.b(false);
                            for (std::uint16_t i : {0, 1, 2})
                                w.u16(i);
                        });
                    if (chunks > 1)
                        w.chunk(0x8120, [&] {
                            w.u32(3);
                            w.b(true);
                            for (std::uint32_t i : {2u, 1u, 0u})
                                w.u32(i);
                        });
                });
        }
        w.chunk(0x9000, [&] {
            for (float f : {-1.0f, -2.0f, -3.0f, 3.0f, 2.0f, 1.0f, 3.75f})
                w.f32(f);
        });
        w.chunk(0xA000, [&] {
            w.chunk(0xA100, [&] {
                w.u16(1);
                w.str("head");
            });
            w.chunk(0xA100, [&] {
                w.u16(0);
                w.str("body");
            });
        });
        if (o.edges)
            w.chunk(0xB000, [&] {
                for (std::uint16_t lod = 0; lod < (o.lod ? 2 : 1); ++lod)
                    w.chunk(0xB100, [&] {
                        w.u16(lod);
                        w.b(lod > 0 && o.manualLod);
                        if (lod > 0 && o.manualLod)
                            return;
                        if (o.version != Version::V130)
                            w.b(lod == 0);
                        w.u32(lod == 0 ? 1 : 0);
                        w.u32(lod == 0 ? 1 : 0);
                        if (lod != 0)
                            return;
                        for (std::uint32_t v : {0u, 0u, 0u, 1u, 2u, 0u, 1u, 2u})
                            w.u32(v);
                        for (float f : {0.0f, 0.0f, 1.0f, 0.0f})
                            w.f32(f);
                        w.chunk(0xB110, [&] {
                            w.u32(0);
                            if (o.version != Version::V130)
                            {
                                w.u32(0);
                                w.u32(1);
                            }
                            w.u32(1);
                            for (std::uint32_t v : {0u, 0u, 0u, 1u, 0u, 1u})
                                w.u32(v);
                            w.b(true);
                        });
                    });
            });
        if (o.poses)
            w.chunk(0xC000, [&] {
                w.chunk(0xC100, [&] {
                    w.str("smile");
                    w.u16(1);
                    w.chunk(0xC111, [&] {
                        w.u32(2);
                        for (float f : {0.1f, 0.2f, 0.3f})
                            w.f32(f);
                    });
                });
            });
        if (o.animations)
            w.chunk(0xD000, [&] {
                w.chunk(0xD100, [&] {
                    w.str("wave");
                    w.f32(1.0f);
                    w.chunk(0xD110, [&] {
                        w.u16(1);
                        w.u16(2);
                        for (float t : {0.0f, 1.0f})
                            w.chunk(
                                0xD111,
                                [&] {
                                    w.f32(t);
                                    for (int k = 0; k < 9; ++k)
                                        w.f32(t + k);
                                },
                                1);
                    });
                });
                if (o.poses)
                    w.chunk(0xD100, [&] {
                        w.str("blink");
                        w.f32(2.0f);
                        w.chunk(0xD110, [&] {
                            w.u16(2);
                            w.u16(1);
                            w.chunk(0xD112, [&] {
                                w.f32(0.0f);
                                w.chunk(0xD113, [&] {
                                    w.u16(0);
                                    w.f32(0.5f);
                                });
                            });
                            w.chunk(0xD112, [&] { w.f32(1.0f); });
                        });
                    });
            });
        if (o.extremes)
            w.chunk(0xE000, [&] {
                w.u16(1);
                for (float f : {0.5f, 0.25f, 0.125f})
                    w.f32(f);
            });
    });
    return w;
}

inline Bytes richMesh(const RichOptions& o = RichOptions())
{
    return richMeshWriter(o).data;
}

inline Ogre::MeshPtr newMesh(const std::string& name = "m")
{
    Ogre::MeshManager& mm = Ogre::MeshManager::getSingleton();
    if (Ogre::MeshPtr old = mm.getByName(name, "General"))
    {
        Ogre::Ext::MeshAdditions::drop(*old);
        mm.remove(old);
    }
    return emptyMesh(name);
}

inline Ogre::DataStreamPtr streamOf(const Bytes& bytes, const std::string& name = "m.mesh")
{
    auto* copy = new Ogre::MemoryDataStream(name, bytes.size(), true);
    if (!bytes.empty())
        std::memcpy(copy->getPtr(), bytes.data(), bytes.size());
    return Ogre::DataStreamPtr(copy);
}

inline void importBytes(const Bytes& bytes, Ogre::Mesh* mesh, const Ogre::Ext::MeshSerializerImpl::RenderTraits* traits = nullptr)
{
    Ogre::Ext::MeshSerializer serializer;
    if (traits)
        serializer.setRenderTraits(*traits);
    serializer.importMesh(streamOf(bytes), mesh);
}

inline Bytes exportBytes(const Ogre::Mesh* mesh)
{
    Ogre::Ext::MeshSerializer serializer;
    auto* out = new Ogre::MemoryDataStream("out.mesh", 1 << 20, true);
    Ogre::DataStreamPtr stream(out);
    serializer.exportMesh(mesh, stream);
    const std::size_t length = stream->tell();
    return Bytes(out->getPtr(), out->getPtr() + length);
}

// A fixture holding the mesh under test, named "m", with its side record dropped after.
class MeshTest : public RenderFixture
{
protected:
    void TearDown() override
    {
        if (mesh)
            Ogre::Ext::MeshAdditions::drop(*mesh);
    }
    Ogre::Mesh* load(const Bytes& bytes, const Ogre::Ext::MeshSerializerImpl::RenderTraits* traits = nullptr)
    {
        if (mesh)
            Ogre::Ext::MeshAdditions::drop(*mesh);
        meshPtr = newMesh("m");
        mesh = meshPtr.get();
        importBytes(bytes, mesh, traits);
        return mesh;
    }

    Ogre::MeshPtr meshPtr;
    Ogre::Mesh* mesh = nullptr;
};

// The description of the OGRE exception fn throws; empty when it throws none.
template <typename F> std::string thrownDescription(F fn)
{
    try
    {
        fn();
    }
    catch (const Ogre::Exception& e)
    {
        return e.getDescription();
    }
    return std::string();
}
} // namespace RenderTest
