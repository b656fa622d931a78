#include "engine/core/archive/IndexArchiveFactory.h"

#include "engine/core/archive/IndexArchive.h"

namespace Ogre
{
namespace Ext
{
const String& IndexArchiveFactory::getType() const
{
    static const String type = "EngineIndex";
    return type;
}

Ogre::Archive* IndexArchiveFactory::createInstance(const String& name, bool)
{
    return new IndexArchive(name, getType());
}

void IndexArchiveFactory::destroyInstance(Ogre::Archive* archive)
{
    delete archive;
}
} // namespace Ext
} // namespace Ogre
