#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"

#include <map>

namespace Ogre
{
class DynamicObject;
class DynamicObjectTemplate;

// Owns the dynamic-object templates by name. One instance exists between the base
// root's start-up and its shutdown.
class DynamicObjectManager : public Ext::GeneralAllocatedObject
{
public:
    DynamicObjectManager();
    // Deletes every template.
    virtual ~DynamicObjectManager();

    DynamicObjectManager(const DynamicObjectManager&) = delete;
    DynamicObjectManager& operator=(const DynamicObjectManager&) = delete;

    static DynamicObjectManager* getSingletonPtr() { return msSingleton; }
    static DynamicObjectManager& getSingleton();

    // Refused (ItemIdentityException) when a factory or a template of that name exists.
    DynamicObjectTemplate* createTemplate(const TOgreName& name);
    DynamicObjectTemplate* getTemplate(const TOgreName& name) const;
    void destroyTemplate(const TOgreName& name);
    void destroyTemplate(DynamicObjectTemplate* objectTemplate);
    // ItemIdentityException when no template has the name.
    DynamicObject* createDynamicObject(const TOgreName& templateName);

private:
    friend class DynamicObjectTemplate;

    using TemplateMap = std::map<TOgreName, DynamicObjectTemplate*, std::less<TOgreName>,
                                 STLAllocator<std::pair<const TOgreName, DynamicObjectTemplate*>>>;

    TemplateMap mTemplates;
    static DynamicObjectManager* msSingleton;
};
} // namespace Ogre
