// Importing a 50,000-vertex skinned mesh: the engine's serializer on the v1.40 file and
// on its v2.00 form, beside OGRE 1.12's own MeshSerializer on the same v1.40 file; and
// 50,000 assignments added to a bone-assignment holder one by one, as v1.40 records are.
// "peak_MB" is the most heap one import held at once (malloc counted in this program).
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"
#include "engine/render/mesh/VertexBoneAssignments.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSubMesh.h>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// Heap accounting: every allocation of the program goes through these.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* __libc_memalign(std::size_t, std::size_t);
extern "C" void __libc_free(void*);

namespace
{
std::atomic<std::int64_t> gLive{0};
std::atomic<std::int64_t> gPeak{0};

void* counted(void* p)
{
    if (p)
    {
        const std::int64_t now = gLive += static_cast<std::int64_t>(malloc_usable_size(p));
        std::int64_t peak = gPeak.load();
        while (now > peak && !gPeak.compare_exchange_weak(peak, now))
        {
        }
    }
    return p;
}
} // namespace

extern "C"
{
void* malloc(std::size_t n)
{
    return counted(__libc_malloc(n));
}
void* calloc(std::size_t n, std::size_t size)
{
    return counted(__libc_calloc(n, size));
}
void free(void* p)
{
    if (p)
        gLive -= static_cast<std::int64_t>(malloc_usable_size(p));
    __libc_free(p);
}
void* realloc(void* p, std::size_t n)
{
    if (p)
        gLive -= static_cast<std::int64_t>(malloc_usable_size(p));
    return counted(__libc_realloc(p, n));
}
void* memalign(std::size_t alignment, std::size_t n)
{
    return counted(__libc_memalign(alignment, n));
}
void* aligned_alloc(std::size_t alignment, std::size_t n)
{
    return counted(__libc_memalign(alignment, n));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n)
{
    void* p = counted(__libc_memalign(alignment, n));
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}

namespace
{
constexpr std::uint32_t kVertices = 50000;

struct Files
{
    std::string v140;
    std::string v200;
};

Ogre::MeshPtr skinnedMesh()
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("bench_source.mesh", "General");
    mesh->load(); // OGRE frees only what a loaded mesh holds
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->setMaterialName("BaseWhite");
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    sub->vertexData->vertexCount = kVertices;
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    Ogre::HardwareVertexBufferSharedPtr vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        32, kVertices, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    std::vector<float> vertices(kVertices * 8);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = static_cast<float>(i % 1000) * 0.01f;
    vbuf->writeData(0, vbuf->getSizeInBytes(), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);
    const std::size_t indexCount = (kVertices - 2) * 3;
    sub->indexData->indexCount = indexCount;
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_32BIT, indexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    std::vector<std::uint32_t> indices(indexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices[i] = static_cast<std::uint32_t>(i / 3 + i % 3);
    sub->indexData->indexBuffer->writeData(0, indexCount * 4, indices.data(), true);
    for (std::uint32_t v = 0; v < kVertices; ++v)
        for (unsigned short k = 0; k < 2; ++k)
        {
            Ogre::VertexBoneAssignment a;
            a.vertexIndex = v;
            a.boneIndex = static_cast<unsigned short>((v / 100 + k) % 60);
            a.weight = k ? 0.3f : 0.7f;
            sub->addBoneAssignment(a);
        }
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 10, 10, 10), false);
    mesh->_setBoundingSphereRadius(17.4f);
    return mesh;
}

Ogre::DataStreamPtr streamOf(const std::string& bytes)
{
    return Ogre::DataStreamPtr(
        new Ogre::MemoryDataStream(const_cast<char*>(bytes.data()), bytes.size(), false, true));
}

const Files& files()
{
    static Files* f = [] {
        auto* logs = new Ogre::LogManager;
        logs->createLog("bench.log", true, false, true);
        new Ogre::Root("", "", "");
        new Ogre::DefaultHardwareBufferManager;
        Ogre::MaterialManager::getSingleton().initialise();

        auto* made = new Files;
        Ogre::MeshPtr source = skinnedMesh();
        const std::string path = "/tmp/korv_bench_mesh_v140.mesh";
        Ogre::MeshSerializer().exportMesh(source.get(), path, Ogre::MESH_VERSION_1_4);
        std::ifstream in(path, std::ios::binary);
        made->v140.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::remove(path.c_str());

        Ogre::MeshPtr engine = Ogre::MeshManager::getSingleton().createManual("bench_engine.mesh", "General");
        engine->load();
        Ogre::Ext::MeshSerializer().importMesh(streamOf(made->v140), engine.get());
        auto* out = new Ogre::MemoryDataStream("v200", made->v140.size() * 2, true);
        Ogre::DataStreamPtr outStream(out);
        Ogre::Ext::MeshSerializer().exportMesh(engine.get(), outStream);
        made->v200.assign(reinterpret_cast<const char*>(out->getPtr()), outStream->tell());
        Ogre::Ext::MeshAdditions::drop(*engine);
        Ogre::MeshManager::getSingleton().remove(engine);
        Ogre::MeshManager::getSingleton().remove(source);
        return made;
    }();
    return *f;
}

template <typename Import> void runImport(benchmark::State& state, const std::string& bytes, Import import)
{
    std::int64_t peak = 0;
    for (auto _ : state)
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("bench.mesh", "General");
        mesh->load();
        const std::int64_t base = gLive.load();
        gPeak = base;
        import(streamOf(bytes), mesh.get());
        peak = std::max(peak, gPeak.load() - base);
        Ogre::Ext::MeshAdditions::drop(*mesh);
        Ogre::MeshManager::getSingleton().remove(mesh);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

void BM_EngineImport_v140(benchmark::State& state)
{
    runImport(state, files().v140, [](const Ogre::DataStreamPtr& s, Ogre::Mesh* m) {
        Ogre::Ext::MeshSerializer().importMesh(s, m);
    });
}

void BM_EngineImport_v200(benchmark::State& state)
{
    runImport(state, files().v200, [](const Ogre::DataStreamPtr& s, Ogre::Mesh* m) {
        Ogre::Ext::MeshSerializer().importMesh(s, m);
    });
}

void BM_OgreImport_v140(benchmark::State& state)
{
    runImport(state, files().v140, [](const Ogre::DataStreamPtr& s, Ogre::Mesh* m) {
        Ogre::MeshSerializer().importMesh(s, m);
    });
}

// 50,000 records of 25,000 vertices added in file order (each vertex's second record
// goes to the front of its run), then in reverse vertex order, where every add inserts
// before all that came earlier.
void BM_AddAssignments(benchmark::State& state)
{
    const bool reverse = state.range(0) != 0;
    for (auto _ : state)
    {
        Ogre::VertexBoneAssignments holder;
        for (std::uint32_t i = 0; i < 50000; ++i)
        {
            Ogre::VertexBoneAssignment a;
            const std::uint32_t v = i / 2;
            a.vertexIndex = reverse ? 24999 - v : v;
            a.boneIndex = static_cast<unsigned short>(i % 60);
            a.weight = 0.5f;
            holder.addBoneAssignment(a);
        }
        benchmark::DoNotOptimize(holder.mBoneAssignments.data());
    }
    state.SetItemsProcessed(state.iterations() * 50000);
}
} // namespace

BENCHMARK(BM_EngineImport_v140)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineImport_v200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OgreImport_v140)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAssignments)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
