#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class IPropertyNotifier;
class OgreObject;
class PropertyEnumTable;
class PropertySet;
namespace Ext
{
class StreamSerialiser;
}

// A typed, named field of a reflected class. A property never holds a value: every
// operation takes the address of a field (object address plus getOffset) or a value
// buffer made by createValue.
class Property : public Ext::GeneralAllocatedObject
{
public:
    using PropertyList = std::vector<Property*, STLAllocator<Property*>>;

    enum Flags : std::uint32_t
    {
        PF_OUTPUT = 0x1,    // a node-graph output plug
        PF_HIDDEN = 0x2,    // left out of getProperties
        PF_TRANSIENT = 0x8, // listed, but not copied or saved
    };

    // The size and the description are accepted and not kept.
    Property(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
             const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier);
    virtual ~Property();

    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    virtual void fromString(const std::string& text, void* field) = 0;
    virtual std::string toString(const void* field) const = 0;
    // Copies getSize bytes.
    virtual void copyValue(const void* sourceField, void* destinationField) const;
    virtual std::int32_t getType() const = 0;
    virtual std::size_t getSize() const = 0;
    // A buffer of getSize bytes from the engine allocator, not initialised.
    virtual void* createValue() const;
    // Frees a buffer of createValue; null is ignored.
    virtual void destroyValue(void* value) const;
    virtual void setValue(void* field, const void* value) const;
    virtual void getValue(const void* field, void* value) const;
    virtual void save(const void* field, Ext::StreamSerialiser& serialiser) const = 0;
    virtual void load(void* field, Ext::StreamSerialiser& serialiser) const = 0;

    // The offset from the object: this property's offset plus those of the struct
    // properties that enclose it.
    std::int32_t getOffset() const;
    // The field of this property inside a base: the object for a property listed in a
    // set, the enclosing struct's value for a sub-property.
    void* getFieldAddress(void* base) const { return static_cast<char*>(base) + mOffset; }
    const void* getFieldAddress(const void* base) const { return static_cast<const char*>(base) + mOffset; }

    // Tells the notifier, or the object's onPropertyChanged when there is none.
    void notifyChanged(OgreObject* object);
    void addDependency(Property* property) { mDependencies.push_back(property); }

    // Containers name their element and key properties' parent without listing them
    // as sub-properties: the container deletes those itself.
    void setParent(Property* parent) { mParent = parent; }
    Property* getParent() const { return mParent; }
    PropertyEnumTable* getEnumTable() const { return mEnumTable; }
    std::int32_t getOwnOffset() const { return mOffset; }
    // Dynamic templates move their properties when one is removed.
    void setOffset(std::int32_t offset) { mOffset = offset; }
    std::uint32_t getFlags() const { return mFlags; }
    const TOgreName& getGroupName() const { return mGroupName; }
    const TOgreName& getName() const { return mName; }
    const std::string& getDescription() const { return mDescription; }
    PropertySet* getOwner() const { return mOwner; }
    IPropertyNotifier* getNotifier() const { return mNotifier; }
    const PropertyList& getSubProperties() const { return mSubProperties; }
    const PropertyList& getDependencies() const { return mDependencies; }

protected:
    // Struct properties attach their members: the child joins the list, its parent
    // becomes this property.
    void addSubProperty(Property* child);
    // Takes ownership of the table.
    void setEnumTable(PropertyEnumTable* table);

    Property* mParent = nullptr;
    PropertyEnumTable* mEnumTable = nullptr;
    std::int32_t mOffset;
    std::uint32_t mFlags;
    TOgreName mGroupName;
    TOgreName mName;
    std::string mDescription;
    PropertySet* mOwner = nullptr;
    IPropertyNotifier* mNotifier;
    PropertyList mSubProperties;
    PropertyList mDependencies;

private:
    friend class PropertySet;
};
} // namespace Ogre
