#include "engine/core/package/NetArchiveFactory.h"

#include "engine/core/package/NetArchive.h"

namespace Ogre
{
const String& NetArchiveFactory::getType() const
{
    static const String type = "NetArchive";
    return type;
}

Archive* NetArchiveFactory::createInstance(const String& name, bool)
{
    return new NetArchive(name, getType());
}

void NetArchiveFactory::destroyInstance(Archive* archive)
{
    delete archive;
}
} // namespace Ogre
