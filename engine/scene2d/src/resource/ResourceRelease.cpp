#include "ResourceRelease.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/resource/ResourceManagerHelper.h"

namespace Ogre
{
void releaseUnreferencedResource(Ogre::ResourceManager* manager, const std::string& name)
{
    if (!manager || name.empty())
        return;
    if (Ext::ResourceManagerHelper* helper = Ext::ResourceManagerHelper::find(manager))
    {
        helper->releaseIfUnreferenced(name, true);
        return;
    }
    engineLog(ENGINE_LOG_CRITICAL, "[2D] " + manager->getResourceType() + "管理器没有引擎的资源策略，不释放[" + name + "]");
}
} // namespace Ogre
