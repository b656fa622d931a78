#pragma once
#include <OgreArchiveFactory.h>

namespace Ogre
{
namespace Ext
{
// Makes the index archives of OGRE's resource groups (type "EngineIndex").
class IndexArchiveFactory : public Ogre::ArchiveFactory
{
public:
    const String& getType() const override;
    Ogre::Archive* createInstance(const String& name, bool readOnly) override;
    void destroyInstance(Ogre::Archive* archive) override;
};
} // namespace Ext
} // namespace Ogre
