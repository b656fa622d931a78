#include "engine/core/propcontainer/BaseArrayProperty.h"

#include "engine/core/proppath/PropertyIndex.h"
#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
BaseArrayProperty::BaseArrayProperty(Property* elementProperty, std::int32_t offset, std::size_t size,
                                     std::uint32_t flags, const TOgreName& name, const std::string& description,
                                     const TOgreName& groupName, IPropertyNotifier* notifier)
    : Property(offset, size, flags, name, description, groupName, notifier)
    , mElementProperty(elementProperty)
{
}

BaseArrayProperty::~BaseArrayProperty()
{
    delete mKeyProperty;
    mKeyProperty = nullptr;
    delete mElementProperty;
    mElementProperty = nullptr;
}

std::int32_t BaseArrayProperty::getType() const
{
    return PT_Array;
}

void BaseArrayProperty::removeElement(void* container, std::uint32_t index)
{
    removeElementAt(container, index);
}

void BaseArrayProperty::removeElement(void* container, const PropertyIndex& index)
{
    if (index.kind == PropertyIndex::NUMBER)
    {
        removeElementAt(container, static_cast<std::uint32_t>(index.number));
    }
    else if (index.kind == PropertyIndex::KEY && mKeyProperty)
    {
        void* key = mKeyProperty->createValue();
        mKeyProperty->fromString(index.key, key);
        removeElementByKey(container, key);
        mKeyProperty->destroyValue(key);
    }
    else if (index.kind == PropertyIndex::KEY)
    {
        removeElementAt(container, keyTextToPosition(index.key));
    }
}

void BaseArrayProperty::removeElementByKey(void* /*container*/, const void* /*key*/)
{
}

void* BaseArrayProperty::getKeyPtr(void* /*container*/, std::uint32_t /*index*/) const
{
    return nullptr;
}

void* BaseArrayProperty::getElement(void* container, std::uint32_t index) const
{
    return getElementPtr(container, index);
}

void* BaseArrayProperty::getElementPtrByKey(void* /*container*/, const void* /*key*/) const
{
    return nullptr;
}

std::uint32_t BaseArrayProperty::keyTextToPosition(const std::string& key)
{
    return static_cast<std::uint32_t>(PropertyText::parseInteger(key));
}
} // namespace Ogre
