// Resource archives: indexing 100,000 files from four PK packages and looking names up
// in the index; reading a 50 MB entry stored plain, LZMA and snappy through the package
// archive beside the bare libraries decoding the same stored bytes. The packages are
// written at start into a temporary folder and removed at the end.
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/package/FilePackageArchive.h"
#include "engine/core/package/FilePackageArchiveFactory.h"
#include "packer/PackageWriter.h"

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <snappy.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int LOCATIONS = 4;
constexpr int FILES_PER_LOCATION = 25000;
constexpr std::size_t ENTRY_SIZE = 50u * 1024 * 1024;

std::string fileName(int location, int file)
{
    return "textures/set" + std::to_string(location) + "/tile_" + std::to_string(file) + "_d.dds";
}

// Text-like bytes that compress about as game data does.
std::vector<std::uint8_t> entryBytes()
{
    static const char* const words[] = {"material ", "technique ", "pass ", "texture_unit ", "{ ", "} ",
                                        "ambient 0.5 0.5 0.5 ", "diffuse 1 1 1 ", "scene_blend alpha_blend\n"};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(ENTRY_SIZE);
    std::uint32_t state = 12345;
    while (bytes.size() < ENTRY_SIZE)
    {
        state = state * 1103515245u + 12345u;
        const char* word = words[(state >> 16) % 9];
        for (const char* c = word; *c && bytes.size() < ENTRY_SIZE; ++c)
            bytes.push_back(static_cast<std::uint8_t>(*c));
        if ((state >> 8) % 5 == 0 && bytes.size() < ENTRY_SIZE)
            bytes.push_back(static_cast<std::uint8_t>(state >> 24));
    }
    return bytes;
}

// Everything the benchmarks share, made on first use.
class Fixture
{
public:
    static Fixture& get()
    {
        if (!msFixture)
            msFixture = new Fixture;
        return *msFixture;
    }

    // Before the program's statics and thread-locals go: the codec's per-thread encoder
    // belongs to the main thread's thread-local table.
    static void release()
    {
        delete msFixture;
        msFixture = nullptr;
    }

    ~Fixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    Ogre::Ext::LogManager log;
    Ogre::FalmoreCodec codec;
    Ogre::FilePackageArchiveFactory factory;
    std::unique_ptr<Ogre::Ext::ArchiveManager> archives;
    std::vector<std::string> names;
    std::vector<std::string> packages;
    std::string bigPackage;
    std::vector<Korv::PackageWriter::Entry> bigEntries; // plain, LZMA, snappy
    std::size_t plainSize = 0;

private:
    static Fixture* msFixture;

    Fixture()
    {
        char pattern[] = "/tmp/korv_bench_XXXXXX";
        folder = ::mkdtemp(pattern);
        log.createLog(folder + "/bench.log");
        log.getDefaultLog()->setDebugOutputEnabled(false);
        archives.reset(new Ogre::Ext::ArchiveManager);
        archives->addArchiveFactory(&factory);
        for (int location = 0; location < LOCATIONS; ++location)
        {
            Korv::PackageWriter writer;
            for (int file = 0; file < FILES_PER_LOCATION; ++file)
            {
                names.push_back(fileName(location, file));
                writer.add(names.back(), "d", 1, Korv::PackageWriter::PLAIN);
            }
            packages.push_back(folder + "/set" + std::to_string(location) + ".pk");
            writer.writePK(packages.back());
        }
        const std::vector<std::uint8_t> bytes = entryBytes();
        plainSize = bytes.size();
        Korv::PackageWriter writer;
        writer.add("plain.bin", bytes.data(), bytes.size(), Korv::PackageWriter::PLAIN);
        writer.add("lzma.bin", bytes.data(), bytes.size(), Korv::PackageWriter::LZMA);
        writer.add("snappy.bin", bytes.data(), bytes.size(), Korv::PackageWriter::SNAPPY);
        bigPackage = folder + "/big.pk";
        writer.writePK(bigPackage);
        bigEntries = writer.getEntries();
        for (Korv::PackageWriter::Entry& entry : bigEntries)
            Ogre::FalmoreCodec::unscramble(entry.stored.data(), entry.stored.size());
    }
};

void BM_IndexLocations(benchmark::State& state)
{
    Fixture& fixture = Fixture::get();
    for (auto _ : state)
    {
        Ogre::BaseResourceGroupManager resources;
        for (const std::string& package : fixture.packages)
            resources.addResourceLocation(package, "FilePackage");
        benchmark::DoNotOptimize(resources.getIndexSize());
        state.PauseTiming();
        for (const std::string& package : fixture.packages)
            resources.removeResourceLocation(package);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * LOCATIONS * FILES_PER_LOCATION);
}
BENCHMARK(BM_IndexLocations)->Unit(benchmark::kMillisecond);

// Looking names up by text (split off the folder, find the name in the pool, find the
// index entry) and by a name already held.
void BM_LookUpNames(benchmark::State& state)
{
    Fixture& fixture = Fixture::get();
    Ogre::BaseResourceGroupManager resources;
    for (const std::string& package : fixture.packages)
        resources.addResourceLocation(package, "FilePackage");
    const bool byText = state.range(0) == 0;
    std::vector<Ogre::TOgreName> keys;
    for (const std::string& name : fixture.names)
        keys.push_back(Ogre::TOgreName(name.substr(name.rfind('/') + 1)));
    std::size_t i = 0;
    std::size_t found = 0;
    Ogre::BaseResourceGroupManager::ArchiveIndexEntry entry;
    for (auto _ : state)
    {
        i = (i + 7919) % fixture.names.size();
        found += byText ? resources.resourceExists(fixture.names[i]) : resources.findIndexEntry(keys[i], entry);
    }
    if (static_cast<benchmark::IterationCount>(found) != state.iterations())
        state.SkipWithError("a name was not found");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(byText ? "resourceExists(text)" : "findIndexEntry(name)");
    for (const std::string& package : fixture.packages)
        resources.removeResourceLocation(package);
}
BENCHMARK(BM_LookUpNames)->Arg(0)->Arg(1);

void BM_ReadEntry(benchmark::State& state)
{
    Fixture& fixture = Fixture::get();
    static const char* const entries[] = {"plain.bin", "lzma.bin", "snappy.bin"};
    const char* name = entries[state.range(0)];
    Ogre::FilePackageArchive archive(fixture.bigPackage, "FilePackage");
    archive.load();
    std::vector<char> block(1024 * 1024);
    for (auto _ : state)
    {
        Ogre::Ext::DataStreamPtr stream = archive.open(Ogre::TOgreName(name));
        std::size_t total = 0;
        for (std::size_t got; (got = stream->read(block.data(), block.size())) != 0;)
            total += got;
        if (total != fixture.plainSize)
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.plainSize));
    state.SetLabel(name);
}
BENCHMARK(BM_ReadEntry)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same stored bytes (unscrambled, in memory) through the bare libraries; plain is a
// read of the same region of the package file. Each pass decodes into a fresh buffer,
// as a reader of the entry must.
void BM_BareLibrary(benchmark::State& state)
{
    Fixture& fixture = Fixture::get();
    const Korv::PackageWriter::Entry& entry = fixture.bigEntries[state.range(0)];
    for (auto _ : state)
    {
        std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[fixture.plainSize]);
        std::uint8_t* out = buffer.get();
        if (state.range(0) == 0)
        {
            std::FILE* file = std::fopen(fixture.bigPackage.c_str(), "rb");
            std::fseek(file, 10, SEEK_SET);
            const std::size_t got = std::fread(out, 1, fixture.plainSize, file);
            std::fclose(file);
            if (got != fixture.plainSize)
                state.SkipWithError("short read");
        }
        else if (state.range(0) == 1)
        {
            lzma_stream stream = LZMA_STREAM_INIT;
            if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
                state.SkipWithError("lzma failed");
            stream.next_in = entry.stored.data();
            stream.avail_in = entry.stored.size();
            stream.next_out = out;
            stream.avail_out = fixture.plainSize;
            if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
                state.SkipWithError("lzma failed");
            lzma_end(&stream);
        }
        else if (!snappy::RawUncompress(reinterpret_cast<const char*>(entry.stored.data()), entry.stored.size(),
                                        reinterpret_cast<char*>(out)))
            state.SkipWithError("snappy failed");
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.plainSize));
    static const char* const labels[] = {"fread", "liblzma", "snappy"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_BareLibrary)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

Fixture* Fixture::msFixture = nullptr;
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture::release();
    return 0;
}
