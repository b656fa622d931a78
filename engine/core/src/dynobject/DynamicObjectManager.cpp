#include "engine/core/dynobject/DynamicObjectManager.h"

#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/core/exception/EngineException.h"

namespace Ogre
{
DynamicObjectManager* DynamicObjectManager::msSingleton = nullptr;

DynamicObjectManager::DynamicObjectManager()
{
    msSingleton = this;
}

DynamicObjectManager::~DynamicObjectManager()
{
    // Each template takes itself out of the map as it goes.
    const TemplateMap snapshot = mTemplates;
    for (const auto& entry : snapshot)
        delete entry.second;
    mTemplates.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

DynamicObjectManager& DynamicObjectManager::getSingleton()
{
    if (!msSingleton)
    {
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE, "DynamicObjectManager does not exist",
                      "DynamicObjectManager::getSingleton");
    }
    return *msSingleton;
}

DynamicObjectTemplate* DynamicObjectManager::createTemplate(const TOgreName& name)
{
    if (OgreObject::hasFactory(name))
    {
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "已经存在名为[" + name.toString() + "]的对象工厂", "DynamicObjectManager::createTemplate");
    }
    if (mTemplates.count(name))
    {
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM, "已经存在名为[" + name.toString() + "]的模板",
                      "DynamicObjectManager::createTemplate");
    }
    DynamicObjectTemplate* objectTemplate = new DynamicObjectTemplate(name);
    mTemplates[name] = objectTemplate;
    return objectTemplate;
}

DynamicObjectTemplate* DynamicObjectManager::getTemplate(const TOgreName& name) const
{
    auto it = mTemplates.find(name);
    return it == mTemplates.end() ? nullptr : it->second;
}

void DynamicObjectManager::destroyTemplate(const TOgreName& name)
{
    auto it = mTemplates.find(name);
    if (it != mTemplates.end())
        delete it->second;
}

void DynamicObjectManager::destroyTemplate(DynamicObjectTemplate* objectTemplate)
{
    destroyTemplate(objectTemplate->getName());
}

DynamicObject* DynamicObjectManager::createDynamicObject(const TOgreName& templateName)
{
    DynamicObjectTemplate* objectTemplate = getTemplate(templateName);
    if (!objectTemplate)
    {
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "找不到名为[" + templateName.toString() + "]的模板", "DynamicObjectManager::createDynamicObject");
    }
    return new DynamicObject(objectTemplate);
}
} // namespace Ogre
