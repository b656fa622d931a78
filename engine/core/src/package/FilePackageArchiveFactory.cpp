#include "engine/core/package/FilePackageArchiveFactory.h"

#include "engine/core/package/FilePackageArchive.h"

namespace Ogre
{
const String& FilePackageArchiveFactory::getType() const
{
    static const String type = "FilePackage";
    return type;
}

Archive* FilePackageArchiveFactory::createInstance(const String& name, bool)
{
    return new FilePackageArchive(name, getType());
}

void FilePackageArchiveFactory::destroyInstance(Archive* archive)
{
    delete archive;
}
} // namespace Ogre
