#pragma once
#include <OgreArchiveFactory.h>

namespace Ogre
{
// Makes "FilePackage" archives.
class FilePackageArchiveFactory : public ArchiveFactory
{
public:
    const String& getType() const override;
    Archive* createInstance(const String& name, bool readOnly) override;
    void destroyInstance(Archive* archive) override;
};
} // namespace Ogre
