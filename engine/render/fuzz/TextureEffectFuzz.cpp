// Fuzz target of the texture-effect records ("UVCI", "TUVA", the transform and
// environment-map fields) inside object graphs: any bytes are loaded once as given and
// once with the checksums of everything that looks like a chunk header made valid.
// Oracle: every effect that loads saves and loads back with the same property texts.
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/effect/TextureEffect.h"
#include "engine/render/reflect/RenderReflection.h"

#include "../../core/fuzz/ChunkChecksums.h"

#include <OgreException.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
struct Setup
{
    Ogre::PropertySystem properties;
    Setup()
    {
        Ogre::Ext::RenderReflection::createPropertySets();
        Ogre::Ext::RenderReflection::registerFactories();
    }
    ~Setup() { Ogre::Ext::RenderReflection::unregisterFactories(); }
};

std::vector<std::string> texts(Ogre::OgreObject* object)
{
    std::vector<std::string> values;
    for (const char* key : {"Speed", "MinValue", "MaxValue", "Loop", "TransformType", "WaveType", "Base", "Frequency",
                            "Phase", "Amplitude", "GridStart", "GridCount", "GridCols", "GridRows", "PlaySpeed",
                            "EnvType"})
    {
        std::string value;
        object->getPropertyByPath(key, value);
        values.push_back(value);
    }
    return values;
}

void checkRoundTrip(Ogre::TextureEffect* effect)
{
    Ogre::OgreObject* copy = effect->clone();
    if (!copy)
    {
        std::fprintf(stderr, "a loaded effect did not save and load again\n");
        std::abort();
    }
    if (texts(copy) != texts(effect))
    {
        std::fprintf(stderr, "an effect changed on its way through a stream\n");
        std::abort();
    }
    Ogre::OgreObject::destroyObject(copy);
}

void loadOnce(const std::uint8_t* data, std::size_t size)
{
    auto* bytes = static_cast<std::uint8_t*>(Ogre::engineMalloc(size ? size : 1));
    if (size)
        std::memcpy(bytes, data, size);
    Ogre::Ext::DataStreamPtr stream(
        new Ogre::Ext::MemoryDataStream(Ogre::TOgreName("fuzz.bin"), bytes, size, true, true));
    Ogre::Stream graph(stream);
    bool loaded = false;
    try
    {
        loaded = graph.loadAll();
    }
    catch (const Ogre::Exception&)
    {
    }
    if (loaded)
    {
        for (std::size_t i = 0; i < graph.getBag().size(); ++i)
        {
            Ogre::OgreObject* object = graph.getBagObject(i);
            if (auto* effect = Ogre::TextureEffect::castFrom(object))
                checkRoundTrip(effect);
        }
    }
    graph.destroyLoadedObjects();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    (void)setup;
    loadOnce(data, size);
    std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(
        data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::PPTR, Ogre::ChunkId::PPTP,
                     Ogre::ChunkId::UVCI, Ogre::ChunkId::TUVA});
    loadOnce(repaired.data(), repaired.size());
    return 0;
}
