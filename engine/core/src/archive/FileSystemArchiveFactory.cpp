#include "engine/core/archive/FileSystemArchiveFactory.h"

#include "engine/core/archive/FileSystemArchive.h"

namespace Ogre
{
namespace Ext
{
const String& FileSystemArchiveFactory::getType() const
{
    static const String type = "FileSystem";
    return type;
}

Ogre::Archive* FileSystemArchiveFactory::createInstance(const String& name, bool readOnly)
{
    return new FileSystemArchive(name, getType(), readOnly);
}

void FileSystemArchiveFactory::destroyInstance(Ogre::Archive* archive)
{
    delete archive;
}
} // namespace Ext
} // namespace Ogre
