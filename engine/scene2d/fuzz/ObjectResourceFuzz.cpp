// The ".orb" reader against arbitrary bytes, under each resource class's file name, as
// given and with the chunk checksums made valid. Every resource it accepts must write
// its content and read it back to the same bytes. The same bytes also go to the object
// instance readers as one object-graph entry of each instance class.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/instance/ObjectInstanceFactory.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"
#include "engine/scene2d/resource/IObjectResource.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
std::vector<std::uint8_t> contentOf(Ogre::IObjectResource& resource)
{
    auto* memory = new Ogre::DynamicMemoryDataStream(256);
    Ogre::DataStreamPtr out(memory);
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        resource.saveContent(serialiser);
    }
    std::vector<std::uint8_t> bytes(memory->size());
    out->seek(0);
    out->read(bytes.data(), bytes.size());
    return bytes;
}

void readAs(Ogre::ObjectResourceManager& manager, const char* fileName, const std::uint8_t* data, std::size_t size)
{
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(fileName, const_cast<std::uint8_t*>(data), size, false, true));
    Ogre::ObjectResourceManager::ResourceList resources;
    try
    {
        resources = manager.readObjectResourceFile(stream);
    }
    catch (const Ogre::Exception&)
    {
        return;
    }
    for (const Ogre::ResourcePtr& pointer : resources)
    {
        auto* resource = dynamic_cast<Ogre::IObjectResource*>(pointer.get());
        if (!resource)
            std::abort();
        const std::vector<std::uint8_t> first = contentOf(*resource);
        Ogre::DataStreamPtr again(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(first.data()), first.size(),
                                                             false, true));
        Ogre::Ext::StreamSerialiser serialiser(again);
        resource->loadContent(serialiser);
        if (contentOf(*resource) != first)
            std::abort();
    }
}

void readAll(Ogre::ObjectResourceManager& manager, const std::uint8_t* data, std::size_t size)
{
    for (const char* name : {"StaticImageObjectResource.f.orb", "MaterialObjectResource.f.orb",
                             "SequenceImageObjectResource.f.orb", "MeshObjectResource.f.orb",
                             "EffectObjectResource.f.orb"})
        readAs(manager, name, data, size);
}
template <class T>
void readInstance(const std::uint8_t* data, std::size_t size)
{
    Ogre::DataStreamPtr bytes(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(data), size, false, true));
    Ogre::ObjectInstanceFactory<T> factory;
    try
    {
        Ogre::Ext::StreamSerialiser serialiser(bytes);
        Ogre::Stream stream(serialiser);
        factory.destroyInstance(factory.createAndLoad(stream));
    }
    catch (const Ogre::Exception&)
    {
    }
}

void readInstances(const std::uint8_t* data, std::size_t size)
{
    readInstance<Ogre::StaticImageObjectInstance>(data, size);
    readInstance<Ogre::MaterialObjectInstance>(data, size);
    readInstance<Ogre::SequenceImageObjectInstance>(data, size);
    readInstance<Ogre::MeshObjectInstance>(data, size);
    readInstance<Ogre::EffectObjectInstance>(data, size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One manager for the run: it owns the factories the readers create through.
    static Ogre::ObjectResourceManager* manager = new Ogre::ObjectResourceManager();
    readAll(*manager, data, size);
    const std::vector<std::uint8_t> fixed =
        EngineFuzz::withValidChecksums(data, size, {Ogre::ObjectResourceManager::ORBF_CHUNK_ID});
    readAll(*manager, fixed.data(), fixed.size());
    const std::vector<std::uint8_t> instance = EngineFuzz::withValidChecksums(
        data, size,
        {Ogre::makeIdentifier("2DOI"), Ogre::makeIdentifier("IMOI"), Ogre::makeIdentifier("TDOI")});
    readInstances(data, size);
    readInstances(instance.data(), instance.size());
    return 0;
}
