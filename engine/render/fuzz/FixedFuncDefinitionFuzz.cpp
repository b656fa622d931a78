// Fuzz target of stored fixed-function shader definitions (the bytes behind a program's
// "fixed_func_shader_definition" text): any bytes are loaded once as given and once with
// the checksums of everything that looks like a chunk header made valid.
// Oracle: no count may size a vector past the bytes given, and every definition that
// loads saves and loads back equal.
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"

#include "../../core/fuzz/ChunkChecksums.h"

#include <OgreException.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
using VertexDef = Ogre::HlslFixedFuncEmuVertexShaderDefinition;
using PixelDef = Ogre::HlslFixedFuncEmuPixelShaderDefinition;

struct Setup
{
    Setup()
    {
        Ogre::OgreObject::registerOgreFactory(VertexDef::getStaticClassInfo(),
                                              new Ogre::FixedFuncEmuShaderDefinitionFactory<VertexDef>);
        Ogre::OgreObject::registerOgreFactory(PixelDef::getStaticClassInfo(),
                                              new Ogre::FixedFuncEmuShaderDefinitionFactory<PixelDef>);
    }
};

// The locations of a definition, in stored order.
std::vector<Ogre::FixedFuncConstantLocation> locations(Ogre::OgreObject* object)
{
    std::vector<Ogre::FixedFuncConstantLocation> all;
    if (const VertexDef* vertex = VertexDef::castFrom(object))
    {
        all.assign(vertex->locations, vertex->locations + VertexDef::CONSTANT_COUNT);
        for (const auto& def : vertex->textureDefs)
            all.push_back(def.matrix);
        for (const auto& def : vertex->pointLightDefs)
            all.insert(all.end(), {def.diffuse, def.specular, def.ambient, def.position, def.attenuation});
        for (const auto& def : vertex->directionalLightDefs)
            all.insert(all.end(), {def.diffuse, def.specular, def.ambient, def.direction});
        for (const auto& def : vertex->spotLightDefs)
            all.insert(all.end(),
                       {def.diffuse, def.specular, def.ambient, def.direction, def.position, def.attenuation, def.spot});
    }
    else if (const PixelDef* pixel = PixelDef::castFrom(object))
    {
        all = {pixel->selectorColor, pixel->shadowColor};
        for (const auto& def : pixel->textureDefs)
            all.insert(all.end(), {def.colorArg1, def.colorArg2, def.alphaAndManualArgs});
    }
    return all;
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
            const std::vector<Ogre::FixedFuncConstantLocation> before = locations(object);
            if (before.size() * sizeof(Ogre::FixedFuncConstantLocation) > size)
            {
                std::fprintf(stderr, "a definition holds more locations than the bytes given\n");
                std::abort();
            }
            if (!Ogre::FixedFuncEmuShaderDefinition::castFrom(object))
                continue;
            Ogre::OgreObject* copy = object->clone();
            if (!copy || locations(copy).size() != before.size() ||
                !std::equal(before.begin(), before.end(), locations(copy).begin()))
            {
                std::fprintf(stderr, "a definition changed on its way through a stream\n");
                std::abort();
            }
            Ogre::OgreObject::destroyObject(copy);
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
    std::vector<std::uint8_t> repaired =
        EngineFuzz::withValidChecksums(data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS});
    loadOnce(repaired.data(), repaired.size());
    return 0;
}
