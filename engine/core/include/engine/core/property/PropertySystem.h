#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/property/Property.h"

#include <functional>
#include <map>

namespace Ogre
{
class PropertySet;

// The map from class names to property sets. One instance exists between the base
// root's start-up and its shutdown; it owns the registered sets.
class PropertySystem : public Ext::GeneralAllocatedObject
{
public:
    PropertySystem();
    // Deletes every registered set; the accessor answers null afterwards.
    ~PropertySystem();

    PropertySystem(const PropertySystem&) = delete;
    PropertySystem& operator=(const PropertySystem&) = delete;

    static PropertySystem* getSingletonPtr() { return msSingleton; }

    // Stores the set under its class name. A name that already has a set raises
    // ItemIdentityException; the set passed in is then neither stored nor deleted.
    void registerPropertySet(PropertySet* set);
    // Deletes the set registered under the name, with its properties.
    void unregisterPropertySet(const TOgreName& className);
    PropertySet* getPropertySet(const TOgreName& className) const;

    // Appends the class's unhidden properties in order, then (withBases) those of its
    // base class and so on. Nothing when the class itself has no set.
    void getProperties(const TOgreName& className, bool withBases, Property::PropertyList& out) const;

private:
    using SetMap = std::map<TOgreName, PropertySet*, std::less<TOgreName>,
                            STLAllocator<std::pair<const TOgreName, PropertySet*>>>;

    SetMap mSets;
    static PropertySystem* msSingleton;
};
} // namespace Ogre
