#include "engine/core/property/Property.h"

#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/property/PropertyEnumTable.h"

#include <cstring>

namespace Ogre
{
Property::Property(std::int32_t offset, std::size_t /*size*/, std::uint32_t flags, const TOgreName& name,
                   const std::string& /*description*/, const TOgreName& groupName, IPropertyNotifier* notifier)
    : mOffset(offset)
    , mFlags(flags)
    , mGroupName(groupName)
    , mName(name)
    , mNotifier(notifier)
{
}

Property::~Property()
{
    for (Property* child : mSubProperties)
    {
        // A member's notifier is its enclosing struct property, not the member's to free.
        child->mNotifier = nullptr;
        delete child;
    }
    delete mEnumTable;
    if (mNotifier)
        engineFree(mNotifier);
}

void Property::copyValue(const void* sourceField, void* destinationField) const
{
    std::memcpy(destinationField, sourceField, getSize());
}

void* Property::createValue() const
{
    return engineMalloc(getSize());
}

void Property::destroyValue(void* value) const
{
    if (value)
        engineFree(value);
}

void Property::setValue(void* field, const void* value) const
{
    std::memcpy(field, value, getSize());
}

void Property::getValue(const void* field, void* value) const
{
    std::memcpy(value, field, getSize());
}

std::int32_t Property::getOffset() const
{
    return mParent ? mParent->getOffset() + mOffset : mOffset;
}

void Property::notifyChanged(OgreObject* object)
{
    if (mNotifier)
        mNotifier->propertyChanged(object, this);
    else
        object->onPropertyChanged(this);
}

void Property::addSubProperty(Property* child)
{
    mSubProperties.push_back(child);
    child->mParent = this;
}

void Property::setEnumTable(PropertyEnumTable* table)
{
    if (table != mEnumTable)
        delete mEnumTable;
    mEnumTable = table;
}
} // namespace Ogre
