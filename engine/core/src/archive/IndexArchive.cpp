#include "engine/core/archive/IndexArchive.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/BaseResourceGroupManager.h"

#include <OgreStringVector.h>

namespace Ogre
{
namespace Ext
{
namespace
{
BaseResourceGroupManager::ArchiveIndexEntry* lookup(const String& filename,
                                                    BaseResourceGroupManager::ArchiveIndexEntry& entry)
{
    BaseResourceGroupManager* manager = BaseResourceGroupManager::getSingletonPtr();
    if (!manager)
        return nullptr;
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(filename, base, folder);
    const TOgreName key(base.c_str(), base.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
    return !key.isNone() && manager->findIndexEntry(key, entry) ? &entry : nullptr;
}
} // namespace

IndexArchive::IndexArchive(const String& name, const String& type) : Ogre::Archive(name, type) {}

Ogre::DataStreamPtr IndexArchive::open(const String& filename, bool) const
{
    BaseResourceGroupManager::ArchiveIndexEntry entry;
    if (!lookup(filename, entry))
        return Ogre::DataStreamPtr();
    return BaseResourceGroupManager::getSingleton().openResource(filename, true);
}

StringVectorPtr IndexArchive::list(bool, bool dirs) const
{
    StringVectorPtr names(new StringVector);
    BaseResourceGroupManager* manager = BaseResourceGroupManager::getSingletonPtr();
    if (manager && !dirs)
        for (const TOgreName& name : manager->getIndexedNames())
            names->push_back(name.toString());
    return names;
}

FileInfoListPtr IndexArchive::listFileInfo(bool recursive, bool dirs) const
{
    return findFileInfo("*", recursive, dirs);
}

StringVectorPtr IndexArchive::find(const String& pattern, bool recursive, bool dirs) const
{
    StringVectorPtr names(new StringVector);
    const StringVectorPtr all = list(recursive, dirs);
    for (const String& name : *all)
        if (Ogre::StringUtil::match(name, pattern, false))
            names->push_back(name);
    return names;
}

FileInfoListPtr IndexArchive::findFileInfo(const String& pattern, bool recursive, bool dirs) const
{
    FileInfoListPtr infos(new FileInfoList);
    const StringVectorPtr names = find(pattern, recursive, dirs);
    for (const String& name : *names)
    {
        Ogre::FileInfo info;
        info.archive = this;
        info.filename = name;
        info.basename = name;
        info.compressedSize = 0;
        info.uncompressedSize = 0;
        infos->push_back(info);
    }
    return infos;
}

bool IndexArchive::exists(const String& filename) const
{
    BaseResourceGroupManager::ArchiveIndexEntry entry;
    return lookup(filename, entry) != nullptr;
}

time_t IndexArchive::getModifiedTime(const String&) const
{
    return 0;
}
} // namespace Ext
} // namespace Ogre
