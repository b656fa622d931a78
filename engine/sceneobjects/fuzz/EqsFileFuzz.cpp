// The model file reader (".eqs") against arbitrary bytes, as given and with the chunk
// checksums made valid. Every tree that loads is copied, saved, read back and saved
// again: the two saves must be equal.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/sceneobjects/EBodyObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEffectObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/ESelectorObject.h"
#include "engine/sceneobjects/EObjectResource.h"
#include "engine/sceneobjects/EObjectSystem.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
struct Setup
{
    Setup()
    {
        logs.createLog("fuzz.log", true, false, true)->setLogDetail(Ogre::LL_LOW);
        Ogre::OgreObject::registerOgreFactory(Ogre::EEntityObject::getStaticClassInfo(), &entities);
        Ogre::OgreObject::registerOgreFactory(Ogre::EBodyObject::getStaticClassInfo(), &bodies);
        Ogre::OgreObject::registerOgreFactory(Ogre::EContainerObject::getStaticClassInfo(), &containers);
        Ogre::OgreObject::registerOgreFactory(Ogre::ESelectorObject::getStaticClassInfo(), &selectors);
        Ogre::OgreObject::registerOgreFactory(Ogre::EEffectObject::getStaticClassInfo(), &effects);
        groups = new Ogre::ResourceGroupManager();
        system = new Ogre::EObjectSystem();
    }
    Ogre::LogManager logs;
    Ogre::TObjectFactory<Ogre::EEntityObject> entities;
    Ogre::TObjectFactory<Ogre::EBodyObject> bodies;
    Ogre::TObjectFactory<Ogre::EContainerObject> containers;
    Ogre::TObjectFactory<Ogre::ESelectorObject> selectors;
    Ogre::TObjectFactory<Ogre::EEffectObject> effects;
    Ogre::ResourceGroupManager* groups = nullptr;
    Ogre::EObjectSystem* system = nullptr;
};

std::vector<std::uint8_t> saveTree(Ogre::EObject* root)
{
    auto* memory = new Ogre::DynamicMemoryDataStream(256);
    Ogre::DataStreamPtr out(memory);
    {
        Ogre::Stream stream(out);
        root->addToStream(stream, 1);
        stream.save();
    }
    std::vector<std::uint8_t> bytes(memory->size());
    out->seek(0);
    out->read(bytes.data(), bytes.size());
    return bytes;
}

Ogre::EObject* loadTree(const std::vector<std::uint8_t>& bytes)
{
    Ogre::DataStreamPtr in(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), false, true));
    Ogre::Stream stream(in);
    stream.setAllowedClass(Ogre::EObject::getStaticClassInfo());
    try
    {
        if (stream.loadAll())
            return Ogre::EObject::castFrom(stream.getRootObject());
    }
    catch (const Ogre::Exception&)
    {
    }
    stream.destroyLoadedObjects();
    return nullptr;
}

void readFile(Setup& setup, const std::uint8_t* data, std::size_t size)
{
    auto* file = new Ogre::MemoryDataStream("fuzz.eqs", size);
    if (size)
        std::memcpy(file->getPtr(), data, size);
    Ogre::DataStreamPtr stream(file);
    setup.system->parseScript(stream, "General");
    std::vector<std::string> names;
    for (const auto& entry : setup.system->getResourceIterator())
        names.push_back(entry.second->getName());
    for (const std::string& name : names)
    {
        Ogre::EObject* copy = setup.system->loadEntityObject(name);
        if (!copy)
            continue;
        const std::vector<std::uint8_t> first = saveTree(copy);
        Ogre::EObject* again = loadTree(first);
        if (!again || saveTree(again) != first)
            std::abort();
        Ogre::EObjectResource::destroyTree(again);
        Ogre::EObjectResource::destroyTree(copy);
    }
    setup.system->removeAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    readFile(setup, data, size);
    const std::vector<std::uint8_t> fixed = EngineFuzz::withValidChecksums(
        data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::makeIdentifier("ENTO")});
    readFile(setup, fixed.data(), fixed.size());
    return 0;
}
