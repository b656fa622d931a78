#pragma once
#include <OgreArchiveFactory.h>

namespace Ogre
{
namespace Ext
{
// Makes the engine's plain-folder archives, type "FileSystem".
class FileSystemArchiveFactory : public Ogre::ArchiveFactory
{
public:
    const String& getType() const override;
    Ogre::Archive* createInstance(const String& name, bool readOnly) override;
    void destroyInstance(Ogre::Archive* archive) override;
};
} // namespace Ext
} // namespace Ogre
