// Fuzz target of ".matbin" files: any bytes are read as binary materials, once as given
// and once with the chunk checksums made valid. Oracle: nothing staged is left behind,
// and the materials a file added go again before the next input.
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/material/MatBinScriptLoader.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderReflection.h"

#include "../../core/fuzz/ChunkChecksums.h"

#include <OgreControllerManager.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
struct Setup
{
    Setup()
    {
        log.createLog("matbin-fuzz.log", true, false, true);
        log.setLogDetail(Ogre::LL_LOW);
        root.reset(new Ogre::Root("", "", ""));
        buffers.reset(new Ogre::DefaultHardwareBufferManager());
        textures.reset(new Ogre::DefaultTextureManager());
        controllers.reset(new Ogre::ControllerManager());
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::Ext::RenderReflection::createPropertySets();
        Ogre::Ext::RenderReflection::registerFactories();
        for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
            builtin.insert(entry.second->getHandle());
    }
    ~Setup()
    {
        Ogre::Ext::AdapterTable::clear();
        Ogre::Ext::RenderReflection::unregisterFactories();
        controllers.reset();
        textures.reset();
        root.reset();
        buffers.reset();
    }

    Ogre::LogManager log;
    Ogre::PropertySystem properties;
    Ogre::DynamicObjectManager dynamicObjects;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers;
    std::unique_ptr<Ogre::DefaultTextureManager> textures;
    std::unique_ptr<Ogre::ControllerManager> controllers;
    std::set<Ogre::ResourceHandle> builtin;
};

void loadOnce(Setup& setup, const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    Ogre::Ext::MatBinScriptLoader::load(stream);
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    std::vector<Ogre::ResourceHandle> added;
    for (const auto& entry : materials.getResourceIterator())
    {
        if (Ogre::Ext::MaterialStaging::isStaging(static_cast<Ogre::Material*>(entry.second.get())))
        {
            std::fprintf(stderr, "a staging material was left behind\n");
            std::abort();
        }
        if (!setup.builtin.count(entry.second->getHandle()))
            added.push_back(entry.second->getHandle());
    }
    for (Ogre::ResourceHandle handle : added)
    {
        Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(materials.getByHandle(handle));
        Ogre::Ext::MaterialAdapter::forget(material.get());
        materials.remove(handle);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    loadOnce(setup, data, size);
    std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(
        data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::PPTR, Ogre::ChunkId::PPTP,
                     Ogre::ChunkId::UVCI, Ogre::ChunkId::TUVA});
    loadOnce(setup, repaired.data(), repaired.size());
    return 0;
}
