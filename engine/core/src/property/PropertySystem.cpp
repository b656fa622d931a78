#include "engine/core/property/PropertySystem.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/property/PropertySet.h"

namespace Ogre
{
PropertySystem* PropertySystem::msSingleton = nullptr;

PropertySystem::PropertySystem()
{
    msSingleton = this;
}

PropertySystem::~PropertySystem()
{
    for (auto& entry : mSets)
        delete entry.second;
    mSets.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

void PropertySystem::registerPropertySet(PropertySet* set)
{
    PropertySet*& slot = mSets[set->getClassName()];
    if (slot)
    {
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM, "重复的类型" + set->getClassName().toString(),
                      "PropertySystem::registerPropertySet");
    }
    slot = set;
}

void PropertySystem::unregisterPropertySet(const TOgreName& className)
{
    auto it = mSets.find(className);
    if (it == mSets.end())
        return;
    delete it->second;
    mSets.erase(it);
}

PropertySet* PropertySystem::getPropertySet(const TOgreName& className) const
{
    auto it = mSets.find(className);
    return it == mSets.end() ? nullptr : it->second;
}

void PropertySystem::getProperties(const TOgreName& className, bool withBases, Property::PropertyList& out) const
{
    for (const PropertySet* set = getPropertySet(className); set;)
    {
        for (Property* property : set->getProperties())
        {
            if (!(property->getFlags() & Property::PF_HIDDEN))
                out.push_back(property);
        }
        if (!withBases || set->getBaseClassName().isNone())
            return;
        set = getPropertySet(set->getBaseClassName());
    }
}
} // namespace Ogre
