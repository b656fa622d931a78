// The engine's object file format: chunks written and read per second through the
// stream serialiser, and a graph of 10,000 small objects saved, loaded and cloned
// through the object-graph stream. Bytes per second are reported with each.
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include "../engine/core/tests/object/ReflectionTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BenchTypes
{
using Ogre::OgreObject;
using Ogre::Stream;
using Ogre::TOgreName;


// A small object: a name, a reference to another object and two properties.
struct SmallObject : OgreObject
{
    OGRE_DECLARE_CLASS(SmallObject)
    using OgreObject::OgreObject;
    SmallObject* next = nullptr;
    std::int32_t a = 0;
    std::int32_t b = 0;

    bool save(Stream& stream) override
    {
        OgreObject::save(stream);
        std::uint32_t key = stream.getObjectKey(next);
        stream.getSerialiser().write(&key);
        saveProperties(stream.getSerialiser());
        return true;
    }
    bool load(Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        std::uint32_t key = 0;
        stream.getSerialiser().read(&key);
        linker->addReference(key);
        loadProperties(stream.getSerialiser());
        return true;
    }
    bool postLoad(Stream& stream, Ogre::Linker* linker) override
    {
        next = static_cast<SmallObject*>(stream.getObject(linker->nextReference()));
        return true;
    }
};
OGRE_IMPLEMENT_CLASS(SmallObject, "BenchSmallObject", &OgreObject::msClassInfo);


struct Setup
{
    Ogre::PropertySystem properties;
    Ogre::TObjectFactory<SmallObject> factory;
    Setup()
    {
        OgreObject::registerOgreFactory(SmallObject::getStaticClassInfo(), &factory);
        auto* set = new Ogre::PropertySet(SmallObject::getStaticClassInfo()->getName());
        set->addProperty(new ReflectionTest::IntTestProperty(ReflectionTest::offsetOf(&SmallObject::a), "a"));
        set->addProperty(new ReflectionTest::IntTestProperty(ReflectionTest::offsetOf(&SmallObject::b), "b"));
        properties.registerPropertySet(set);
    }
};

Setup& setup()
{
    static Setup* instance = new Setup;
    return *instance;
}

constexpr int GRAPH_SIZE = 10000;

struct Graph
{
    std::vector<std::unique_ptr<SmallObject>> objects;
    Graph()
    {
        setup();
        for (int i = 0; i < GRAPH_SIZE; ++i)
        {
            objects.emplace_back(new SmallObject(TOgreName(("object" + std::to_string(i)).c_str())));
            objects.back()->a = i;
            objects.back()->b = -i;
        }
        for (int i = 0; i + 1 < GRAPH_SIZE; ++i)
            objects[i]->next = objects[i + 1].get();
    }
};

Ogre::Ext::DataStreamPtr saveGraph(const Graph& graph)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1 << 20));
    Stream stream(data);
    for (const auto& object : graph.objects)
        stream.addObject(object.get(), false, 0);
    stream.save();
    return data;
}

const std::uint32_t BENCH_CHUNK = Ogre::makeIdentifier("BNCH");
constexpr int CHUNKS = 10000;

void writeChunks(Ogre::Ext::StreamSerialiser& writer)
{
    for (int i = 0; i < CHUNKS; ++i)
    {
        writer.writeChunkBegin(BENCH_CHUNK, 1);
        std::uint32_t values[4] = {std::uint32_t(i), 1, 2, 3};
        writer.write(values, 4);
        writer.writeChunkEnd(BENCH_CHUNK);
    }
}

void BM_ChunksWritten(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1 << 20));
        Ogre::Ext::StreamSerialiser writer(data);
        writeChunks(writer);
        bytes = data->size();
    }
    state.SetItemsProcessed(state.iterations() * CHUNKS);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ChunksWritten)->Unit(benchmark::kMillisecond);

void BM_ChunksRead(benchmark::State& state)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1 << 20));
    {
        Ogre::Ext::StreamSerialiser writer(data);
        writeChunks(writer);
    }
    std::uint32_t sum = 0;
    for (auto _ : state)
    {
        data->seek(0);
        Ogre::Ext::StreamSerialiser reader(data);
        for (int i = 0; i < CHUNKS; ++i)
        {
            reader.readChunkBegin();
            std::uint32_t values[4];
            reader.read(values, 4);
            sum += values[0];
            reader.readChunkEnd(BENCH_CHUNK);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * CHUNKS);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data->size()));
}
BENCHMARK(BM_ChunksRead)->Unit(benchmark::kMillisecond);

void BM_GraphSaved(benchmark::State& state)
{
    Graph graph;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = saveGraph(graph)->size();
    state.SetItemsProcessed(state.iterations() * GRAPH_SIZE);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_GraphSaved)->Unit(benchmark::kMillisecond);

void BM_GraphLoaded(benchmark::State& state)
{
    Graph graph;
    Ogre::Ext::DataStreamPtr data = saveGraph(graph);
    for (auto _ : state)
    {
        data->seek(0);
        Stream stream(data);
        if (!stream.loadAll() || stream.getBag().size() != GRAPH_SIZE)
            state.SkipWithError("graph did not load");
        state.PauseTiming();
        stream.destroyLoadedObjects();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * GRAPH_SIZE);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data->size()));
}
BENCHMARK(BM_GraphLoaded)->Unit(benchmark::kMillisecond);

// Each object of the graph cloned on its own (without the object it refers to).
void BM_ObjectsCloned(benchmark::State& state)
{
    Graph graph;
    for (auto& object : graph.objects)
        object->next = nullptr;
    for (auto _ : state)
    {
        for (auto& object : graph.objects)
        {
            OgreObject* copy = object->clone();
            benchmark::DoNotOptimize(copy);
            OgreObject::destroyObject(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * GRAPH_SIZE);
}
BENCHMARK(BM_ObjectsCloned)->Unit(benchmark::kMillisecond);
} // namespace BenchTypes

BENCHMARK_MAIN();
