#include "engine/core/property/PropertySet.h"

#include "engine/core/property/PropertySystem.h"

#include <algorithm>

namespace Ogre
{
PropertySet::PropertySet(const TOgreName& className, const TOgreName& baseClassName)
    : mClassName(className)
    , mBaseClassName(baseClassName)
{
    mProperties.reserve(20);
}

PropertySet::~PropertySet()
{
    for (Property* property : mProperties)
        delete property;
}

void PropertySet::addProperty(Property* property)
{
    mProperties.push_back(property);
    property->mOwner = this;
}

void PropertySet::removeProperty(Property* property)
{
    auto it = std::find(mProperties.begin(), mProperties.end(), property);
    if (it != mProperties.end())
        mProperties.erase(it);
}

void PropertySet::removeProperty(const TOgreName& name)
{
    auto it = std::find_if(mProperties.begin(), mProperties.end(),
                           [&name](const Property* property) { return property->getName() == name; });
    if (it != mProperties.end())
        mProperties.erase(it);
}

void PropertySet::clear()
{
    mProperties.clear();
}

Property* PropertySet::findOwnProperty(const TOgreName& name) const
{
    for (Property* property : mProperties)
    {
        if (property->getName() == name)
            return property;
    }
    return nullptr;
}

Property* PropertySet::findProperty(const TOgreName& name) const
{
    const PropertySystem* system = PropertySystem::getSingletonPtr();
    for (const PropertySet* set = this; set;)
    {
        if (Property* property = set->findOwnProperty(name))
            return property;
        if (set->mBaseClassName.isNone() || !system)
            return nullptr;
        set = system->getPropertySet(set->mBaseClassName);
    }
    return nullptr;
}

Property* PropertySet::getProperty(std::size_t index) const
{
    return index < mProperties.size() ? mProperties[index] : nullptr;
}
} // namespace Ogre
