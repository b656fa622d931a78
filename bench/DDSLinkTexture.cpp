// A 1024 × 1024 DDS link texture: the worker's build of level 0 (MB/s) and the main
// thread's upload (ms) beside OGRE's synchronous TextureManager::load of the same
// picture as a DDS file, in one GL context. Run under a display (xvfb-run).
#include "engine/render/ddsgl/DDSLinkSurfaceBuilder.h"
#include "engine/render/ddsgl/GLTextureUpload.h"
#include "engine/render/glplugin/GLDisplayWindow.h"
#include "engine/render/glplugin/RenderSystemPlugin.h"
#include "engine/render/root/Root.h"
#include "platform/window/NativeWindow.h"

#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreRenderSystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
const Ogre::uint32 kSide = 1024;
const Ogre::PixelFormat kFormat = Ogre::PF_A8R8G8B8;

std::vector<Ogre::uint8> pixels()
{
    std::vector<Ogre::uint8> data(size_t(kSide) * kSide * 4);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<Ogre::uint8>(i * 131 + 7);
    return data;
}

Ogre::DataStreamPtr rawStream()
{
    static const std::vector<Ogre::uint8> data = pixels();
    auto stream = std::make_shared<Ogre::MemoryDataStream>(const_cast<Ogre::uint8*>(data.data()), data.size(), false,
                                                           true);
    return stream;
}

void BM_WorkerBuild(benchmark::State& state)
{
    const Ogre::Ext::DDSLinkSurfaceBuilder::Extent extent{kSide, kSide, kFormat};
    for (auto _ : state)
    {
        Ogre::Image out;
        if (!Ogre::Ext::DDSLinkSurfaceBuilder::buildRaw(rawStream(), extent, extent, "bench.raw", out))
            state.SkipWithError("build refused");
        benchmark::DoNotOptimize(out.getData());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSide) * kSide * 4);
}
BENCHMARK(BM_WorkerBuild)->Unit(benchmark::kMillisecond);

void BM_MainThreadUpload(benchmark::State& state)
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().create("upload.dds", Ogre::RGN_DEFAULT, true);
    Ogre::Ext::GLTextureUpload::createPlaceholder(*texture, kSide, kSide, kFormat, 0);
    const Ogre::Ext::DDSLinkSurfaceBuilder::Extent extent{kSide, kSide, kFormat};
    Ogre::Image image;
    Ogre::Ext::DDSLinkSurfaceBuilder::buildRaw(rawStream(), extent, extent, "bench.raw", image);
    for (auto _ : state)
        Ogre::Ext::GLTextureUpload::uploadLevel0(*texture, image);
    state.SetBytesProcessed(state.iterations() * int64_t(kSide) * kSide * 4);
    Ogre::TextureManager::getSingleton().remove(texture);
}
BENCHMARK(BM_MainThreadUpload)->Unit(benchmark::kMillisecond);

// The same picture through OGRE's own synchronous road: open, decode, create, upload.
void BM_OgreSynchronousLoad(benchmark::State& state)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    for (auto _ : state)
    {
        Ogre::TexturePtr texture = textures.load("bench.dds", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 0);
        benchmark::DoNotOptimize(texture.get());
        state.PauseTiming();
        textures.remove(texture);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSide) * kSide * 4);
}
BENCHMARK(BM_OgreSynchronousLoad)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    char folder[] = "/tmp/korv_bench_dds_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        return 1;
    Platform::NativeWindow window;
    Platform::NativeWindowParams params;
    params.width = 64;
    params.height = 64;
    if (!window.create(params))
    {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    window.show();
    int result = 0;
    {
        Ogre::Ext::RenderSystemPlugin plugin;
        Ogre::Ext::Root root("", "ogre.cfg", "ogre.log");
        root.installPlugin(&plugin);
        root.setRenderSystem(root.getRenderSystemByName("OpenGL Rendering Subsystem"));
        root.initialise(false);
        Ogre::Ext::GLDisplayWindow::create(root, window, 64, 64, false, {});
        Ogre::Image picture;
        std::vector<Ogre::uint8> data = pixels();
        picture.loadDynamicImage(data.data(), kSide, kSide, 1, kFormat);
        picture.save("bench.dds");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem");
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
        Ogre::LogManager::getSingleton().getDefaultLog()->setDebugOutputEnabled(false);

        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        root.shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
