#include "engine/render/scene/SceneManagerFactory.h"

#include "engine/render/scene/SceneManager.h"

namespace Ogre
{
namespace Ext
{
SceneManagerFactory::SceneManagerFactory(const String& typeName) : mTypeName(typeName)
{
}

void SceneManagerFactory::initMetaData() const
{
    mMetaData.typeName = mTypeName;
    mMetaData.worldGeometrySupported = false;
}

Ogre::SceneManager* SceneManagerFactory::createInstance(const String& instanceName)
{
    return new Ext::SceneManager(instanceName, mTypeName);
}

void SceneManagerFactory::destroyInstance(Ogre::SceneManager* instance)
{
    delete instance;
}
} // namespace Ext
} // namespace Ogre
