// Fuzz target of the object-graph loader: any bytes are read as an engine object file
// by Stream::loadAll, once as given and once with the checksums of everything that looks
// like a chunk header made valid, so mutations get past the header checks. Whatever
// the input, loading either succeeds or raises an engine exception, and every object it
// made is destroyed again.
#include "ChunkChecksums.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/Property.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include "../tests/object/ReflectionTestSupport.h"

#include <OgreException.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace FuzzTypes
{
using Ogre::OgreObject;
using Ogre::Stream;
using Ogre::TOgreName;


// Shared objects: nothing but their name.
struct FuzzShared : OgreObject
{
    OGRE_DECLARE_CLASS(FuzzShared)
    using OgreObject::OgreObject;
};

// A raw reference and two properties.
struct FuzzNode : OgreObject
{
    OGRE_DECLARE_CLASS(FuzzNode)
    using OgreObject::OgreObject;
    OgreObject* other = nullptr;
    std::int32_t a = 0;
    std::int32_t b = 0;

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
        other = stream.getObject(linker->nextReference());
        return true;
    }
};

// Holds shared handles of the shared objects it names.
struct FuzzUser : OgreObject
{
    OGRE_DECLARE_CLASS(FuzzUser)
    using OgreObject::OgreObject;
    std::vector<Ogre::OgreObjectPtr> used;

    bool load(Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        std::uint32_t count = 0;
        stream.getSerialiser().read(&count);
        stream.getSerialiser().checkCount(count, 4);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::uint32_t key = 0;
            stream.getSerialiser().read(&key);
            linker->addReference(key);
        }
        return true;
    }
    bool postLoad(Stream& stream, Ogre::Linker* linker) override
    {
        for (std::uint32_t key = linker->nextReference(); key; key = linker->nextReference())
        {
            // Only plain shared objects: a handle to a user could close a cycle.
            if (FuzzShared::castFrom(stream.getObject(key)))
                used.push_back(stream.getSharedObject(key));
        }
        return true;
    }
};

// Reads one entry of the resource-loader chunk per call: a number and a name.
struct FuzzResourceLoader : OgreObject
{
    OGRE_DECLARE_CLASS(FuzzResourceLoader)
    using OgreObject::OgreObject;
    bool load(Stream& stream, Ogre::Linker*) override
    {
        std::uint32_t kind = 0;
        TOgreName name;
        stream.getSerialiser().read(&kind);
        stream.getSerialiser().readName(name);
        return true;
    }
};

OGRE_IMPLEMENT_CLASS(FuzzShared, "FuzzShared", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(FuzzNode, "FuzzNode", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(FuzzUser, "FuzzUser", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(FuzzResourceLoader, "ResourceLoaderObject", &OgreObject::msClassInfo);


struct Setup
{
    Ogre::PropertySystem properties;
    Ogre::TObjectFactory<FuzzShared> shared;
    Ogre::TObjectFactory<FuzzNode> node;
    Ogre::TObjectFactory<FuzzUser> user;
    Ogre::TObjectFactory<FuzzResourceLoader> loader;

    Setup()
    {
        OgreObject::registerOgreFactory(FuzzShared::getStaticClassInfo(), &shared);
        OgreObject::registerOgreFactory(FuzzNode::getStaticClassInfo(), &node);
        OgreObject::registerOgreFactory(FuzzUser::getStaticClassInfo(), &user);
        OgreObject::registerOgreFactory(FuzzResourceLoader::getStaticClassInfo(), &loader);
        auto* set = new Ogre::PropertySet(FuzzNode::getStaticClassInfo()->getName());
        set->addProperty(new ReflectionTest::IntTestProperty(ReflectionTest::offsetOf(&FuzzNode::a), "a"));
        set->addProperty(new ReflectionTest::IntTestProperty(ReflectionTest::offsetOf(&FuzzNode::b), "b"));
        properties.registerPropertySet(set);
    }
};

void loadOnce(const std::uint8_t* data, std::size_t size)
{
    auto* bytes = static_cast<std::uint8_t*>(Ogre::engineMalloc(size ? size : 1));
    if (size)
        std::memcpy(bytes, data, size);
    Ogre::Ext::DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(TOgreName("fuzz.bin"), bytes, size, true, true));
    Stream graph(stream);
    try
    {
        graph.loadAll();
    }
    catch (const Ogre::Exception&)
    {
    }
    graph.destroyLoadedObjects();
}

} // namespace FuzzTypes

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzTypes::Setup* setup = new FuzzTypes::Setup;
    (void)setup;
    FuzzTypes::loadOnce(data, size);
    std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(
        data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::RESR, Ogre::ChunkId::PPTR, Ogre::ChunkId::PPTP});
    FuzzTypes::loadOnce(repaired.data(), repaired.size());
    return 0;
}
