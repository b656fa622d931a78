#include "engine/core/archive/ArchiveManager.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

#include <OgreArchiveFactory.h>

#include <cassert>

namespace Ogre
{
namespace Ext
{
namespace
{
ArchiveManager* s_singleton = nullptr;

[[noreturn]] void noFactory(const std::string& type, const char* source)
{
    ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                  "Cannot find an archive factory to deal with archive of type " + type, source);
}
} // namespace

ArchiveManager::ArchiveManager()
{
    assert(!s_singleton);
    s_singleton = this;
}

ArchiveManager::~ArchiveManager()
{
    for (auto& loaded : mArchives)
    {
        try
        {
            destroy(loaded.second, "ArchiveManager::~ArchiveManager");
        }
        catch (const Ogre::Exception&)
        {
            // Already reported by the exception; a destructor cannot pass it on.
        }
    }
    mArchives.clear();
    mFactories.clear();
    if (s_singleton == this)
        s_singleton = nullptr;
}

ArchiveManager* ArchiveManager::getSingletonPtr()
{
    return s_singleton;
}

ArchiveManager& ArchiveManager::getSingleton()
{
    assert(s_singleton);
    return *s_singleton;
}

void ArchiveManager::addArchiveFactory(Ogre::ArchiveFactory* factory)
{
    mFactories[TOgreName(factory->getType())] = factory;
    engineLog(ENGINE_LOG_NORMAL, "ArchiveFactory for archive type " + factory->getType() + " registered.");
}

Archive* ArchiveManager::load(const std::string& name, const std::string& type)
{
    const TOgreName key(name);
    const auto loaded = mArchives.find(key);
    if (loaded != mArchives.end())
        return loaded->second;

    const auto factory = mFactories.find(TOgreName(type));
    if (factory == mFactories.end())
        noFactory(type, "ArchiveManager::load");
    // Plain folders stay writable for the resource group manager's new files; the
    // package kinds are read-only whatever they are asked.
    Ogre::Archive* made = factory->second->createInstance(name, false);
    auto* archive = dynamic_cast<Archive*>(made);
    if (!archive)
    {
        factory->second->destroyInstance(made);
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "The factory of type " + type + " makes no engine archive", "ArchiveManager::load");
    }
    try
    {
        archive->load();
    }
    catch (...)
    {
        factory->second->destroyInstance(archive);
        throw;
    }
    mArchives[key] = archive;
    return archive;
}

void ArchiveManager::unload(const std::string& name)
{
    const auto loaded = mArchives.find(TOgreName(name));
    if (loaded == mArchives.end())
        return;
    destroy(loaded->second, "ArchiveManager::~ArchiveManager");
    mArchives.erase(loaded);
}

void ArchiveManager::unload(Archive* archive)
{
    unload(archive->getName().toString());
}

void ArchiveManager::destroy(Archive* archive, const char* source)
{
    archive->unload();
    const auto factory = mFactories.find(archive->getTypeName());
    if (factory == mFactories.end())
        noFactory(archive->getType(), source);
    factory->second->destroyInstance(archive);
}
} // namespace Ext
} // namespace Ogre
