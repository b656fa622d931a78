#include "engine/canvas/font/ResourceProviderOgre.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/exception/EngineException.h"

namespace Ogre
{
Ext::DataStreamPtr ResourceProviderOgre::openResource(const std::string& name)
{
    BaseResourceGroupManager* groups = BaseResourceGroupManager::getSingletonPtr();
    if (!groups)
        ENGINE_EXCEPT(FileNotFoundException, ENGINE_ERR_FILE_NOT_FOUND, "在所有资源组里找不到资源:" + name,
                      "ResourceProviderOgre::openResource");
    return groups->openResource(name, true);
}

namespace
{
BaseRoot* s_baseRoot = nullptr;
}

void createBaseRoot(const std::string& argument)
{
    if (s_baseRoot)
        return;
    s_baseRoot = new BaseRoot();
    s_baseRoot->initialise(argument);
}

void destroyBaseRoot()
{
    if (!s_baseRoot)
        return;
    s_baseRoot->shutdown();
    delete s_baseRoot;
    s_baseRoot = nullptr;
}
} // namespace Ogre
