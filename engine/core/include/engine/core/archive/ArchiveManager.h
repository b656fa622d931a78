#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

#include <map>
#include <string>

namespace Ogre
{
class ArchiveFactory;

namespace Ext
{
class Archive;

// The engine's archive manager: OGRE's bodies keyed by engine names, so archive and
// type names compare without regard to case, and a second factory of a type replaces
// the first (OGRE's own manager keeps the first). Factories belong to whoever
// registered them; archives belong to the manager. No lock: used by one thread at a
// time.
class ArchiveManager : public GeneralAllocatedObject
{
public:
    ArchiveManager();
    // Unloads and destroys every archive through its factory, in name order.
    ~ArchiveManager();
    ArchiveManager(const ArchiveManager&) = delete;
    ArchiveManager& operator=(const ArchiveManager&) = delete;

    static ArchiveManager* getSingletonPtr();
    static ArchiveManager& getSingleton();

    // Logs "ArchiveFactory for archive type X registered.".
    void addArchiveFactory(Ogre::ArchiveFactory* factory);
    // The loaded archive of that name whatever its type; else a new one made by the
    // type's factory and loaded. An unregistered type raises ItemIdentityException
    // "Cannot find an archive factory to deal with archive of type T".
    Archive* load(const std::string& name, const std::string& type);
    // Nothing when the name is not loaded.
    void unload(const std::string& name);
    void unload(Archive* archive);

private:
    void destroy(Archive* archive, const char* source);

    std::map<TOgreName, Ogre::ArchiveFactory*> mFactories;
    std::map<TOgreName, Archive*> mArchives;
};
} // namespace Ext
} // namespace Ogre
