#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/property/Property.h"

#include <cstddef>

namespace Ogre
{
// The properties of one reflected class, in registration order, with the class's name
// and its reflected base class's name (empty when none). The set owns its properties.
class PropertySet : public Ext::GeneralAllocatedObject
{
public:
    explicit PropertySet(const TOgreName& className, const TOgreName& baseClassName = TOgreName());
    virtual ~PropertySet();

    PropertySet(const PropertySet&) = delete;
    PropertySet& operator=(const PropertySet&) = delete;

    // Appends without checking for duplicate names; the property's owner becomes this set.
    void addProperty(Property* property);
    // Removes the first entry equal to the pointer (or with the name); nothing is deleted.
    void removeProperty(Property* property);
    void removeProperty(const TOgreName& name);
    // Empties the list without deleting the properties.
    void clear();

    // Linear search of this set's own list.
    Property* findOwnProperty(const TOgreName& name) const;
    // This set's list first, then the sets of the base classes in turn.
    Property* findProperty(const TOgreName& name) const;

    std::size_t size() const { return mProperties.size(); }
    // Null when the index is out of range.
    Property* getProperty(std::size_t index) const;
    const Property::PropertyList& getProperties() const { return mProperties; }

    const TOgreName& getClassName() const { return mClassName; }
    const TOgreName& getBaseClassName() const { return mBaseClassName; }

private:
    Property::PropertyList mProperties;
    TOgreName mClassName;
    TOgreName mBaseClassName;
};
} // namespace Ogre
