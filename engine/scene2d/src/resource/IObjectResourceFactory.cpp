#include "engine/scene2d/resource/IObjectResourceFactory.h"

#include "engine/core/log/EngineLog.h"
#include "engine/scene2d/resource/IObjectResource.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"

namespace Ogre
{
OgreObject* IObjectResourceFactory::createInstance(const TOgreName& name)
{
    auto* manager = dynamic_cast<ObjectResourceManager*>(IObjectResourceManager::getSingletonPtr());
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] 没有对象资源管理器，不能创建对象资源: " + name.toString());
        return nullptr;
    }
    return createResource(manager, name, manager->getNextHandle(), false, nullptr);
}
} // namespace Ogre
