#pragma once
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class DynamicObject;
class IPropertyNotifier;

// A class assembled at run time: a named list of typed properties, registered as a
// class of its own (class record, property set) and as the factory of its instances, so
// every service that works by class name works on its instances.
//
// Property offsets are the values packed back to back in creation order, as callers see
// them (getOffset). The instance buffers place each value at an offset aligned for its
// type; the properties reach their values through the template, never by offset.
class DynamicObjectTemplate : public OgreObject, public ObjectFactory
{
    OGRE_DECLARE_CLASS(DynamicObjectTemplate)

public:
    // Made by DynamicObjectManager::createTemplate, which checks the name first.
    explicit DynamicObjectTemplate(const TOgreName& name);
    // Refused (logged) while instances exist: they are then cut loose from the template.
    ~DynamicObjectTemplate() override;

    // Codes 2-8, 11, 13-15, 17 and 19; others raise InvalidParametersException, a
    // duplicate name ItemIdentityException. The notifier stays the caller's: the property
    // gets a wrapper of its own. Instances that exist get room for the new value.
    Property* createProperty(const TOgreName& name, std::uint32_t type, const std::string& description,
                             const TOgreName& groupName, IPropertyNotifier* notifier);
    // Refused (InternalErrorException) while instances exist; nothing for an unknown name.
    void destroyProperty(const TOgreName& name);
    void destroyProperty(Property* property);
    void destroyAllProperties();

    std::size_t getPropertyCount() const { return mProperties.size(); }
    // Null past the count.
    Property* getPropertyAt(std::size_t index) const;
    Property* findProperty(const TOgreName& name) const;
    std::size_t getInstanceCount() const { return mInstances.size(); }

    // A new instance; the name is not used.
    OgreObject* createInstance(const TOgreName& name) override;

    const ClassInfo* getInstanceClassInfo() const { return &mClassInfo; }
    PropertySet* getInstancePropertySet() const { return mPropertySet; }

    // A buffer holding the initial value of every property, and its release.
    void* _requestBuffer() const;
    void _releaseBuffer(void* buffer) const;

private:
    friend class DynamicObject;

    using PropertyVector = std::vector<Property*, STLAllocator<Property*>>;
    using IndexMap = std::map<TOgreName, std::size_t, std::less<TOgreName>,
                              STLAllocator<std::pair<const TOgreName, std::size_t>>>;
    using InstanceSet = std::set<DynamicObject*, std::less<DynamicObject*>, STLAllocator<DynamicObject*>>;
    using OffsetVector = std::vector<std::size_t, STLAllocator<std::size_t>>;

    void _addProperty(Property* property);
    void _updateOffsets();
    // The buffer offsets of the values, aligned for their types, and the buffer size.
    void layOutStorage();
    // Moves each instance's values into a buffer of the current layout.
    void growInstanceBuffers(const OffsetVector& oldStorage);
    // Where the property's value lies in an instance buffer.
    std::size_t storageOffset(const Property* property) const;

    ClassInfo mClassInfo;
    PropertyVector mProperties;
    IndexMap mIndex;
    InstanceSet mInstances;
    OffsetVector mStorage;
    std::size_t mBufferSize = 0;
    PropertySet* mPropertySet;
    bool mSetRegistered = false;
};
} // namespace Ogre
