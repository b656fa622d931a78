// The class records of the archives, registered from one table so their order does
// not depend on the order in which the linker places translation units.
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/FileSystemArchive.h"
#include "engine/core/package/FilePackageArchive.h"
#include "engine/core/package/FilePackageArchiveBase.h"
#include "engine/core/package/NetArchive.h"
#include "engine/core/package/NetArchiveBase.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(Ext::Archive);
OGRE_DEFINE_CLASS_RECORD(Ext::FileSystemArchive);
OGRE_DEFINE_CLASS_RECORD(FilePackageArchiveBase);
OGRE_DEFINE_CLASS_RECORD(FilePackageArchive);
OGRE_DEFINE_CLASS_RECORD(NetArchiveBase);
OGRE_DEFINE_CLASS_RECORD(NetArchive);

namespace
{
const ClassRegistration s_archiveClasses[] = {
    {&Ext::Archive::msClassInfo, "Archive", &OgreObject::msClassInfo},
    {&Ext::FileSystemArchive::msClassInfo, "FileSystemArchive", &Ext::Archive::msClassInfo},
    {&FilePackageArchiveBase::msClassInfo, "FilePackageArchiveBase", &Ext::Archive::msClassInfo},
    {&FilePackageArchive::msClassInfo, "FilePackageArchive", &FilePackageArchiveBase::msClassInfo},
    {&NetArchiveBase::msClassInfo, "NetArchiveBase", &Ext::Archive::msClassInfo},
    {&NetArchive::msClassInfo, "NetArchive", &NetArchiveBase::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_archiveClasses), true);
} // namespace
} // namespace Ogre
