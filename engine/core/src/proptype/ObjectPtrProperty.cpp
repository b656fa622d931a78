#include "engine/core/proptype/ObjectPtrProperty.h"

#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/PropertyText.h"

#include <new>

namespace Ogre
{
ObjectPtrProperty::ObjectPtrProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                     const TOgreName& name, const std::string& description,
                                     const TOgreName& groupName, IPropertyNotifier* notifier,
                                     const ClassInfo* requiredClass)
    : ObjectProperty(offset, size, flags, name, description, groupName, notifier, requiredClass)
{
}

OgreObject* ObjectPtrProperty::getObject(const void* field) const
{
    return static_cast<const ValueType*>(field)->get();
}

void ObjectPtrProperty::fromString(const std::string& text, void* field)
{
    ValueType& pointer = *static_cast<ValueType*>(field);
    pointer.release();
    std::vector<std::string> parts = PropertyText::split(text, ",");
    if (parts.size() != 2)
        return;
    if (OgreObject* object = OgreObject::createObject(TOgreName(parts[0]), TOgreName(parts[1])))
        pointer.assign(object);
}

std::string ObjectPtrProperty::toString(const void* field) const
{
    return objectText(ObjectPtrProperty::getObject(field));
}

void ObjectPtrProperty::copyValue(const void* sourceField, void* destinationField) const
{
    *static_cast<ValueType*>(destinationField) = *static_cast<const ValueType*>(sourceField);
}

void* ObjectPtrProperty::createValue() const
{
    return new (engineMalloc(sizeof(ValueType))) ValueType();
}

void ObjectPtrProperty::destroyValue(void* value) const
{
    if (!value)
        return;
    static_cast<ValueType*>(value)->~ValueType();
    engineFree(value);
}

void ObjectPtrProperty::setValue(void* field, const void* value) const
{
    ObjectPtrProperty::copyValue(value, field);
}

void ObjectPtrProperty::getValue(const void* field, void* value) const
{
    ObjectPtrProperty::copyValue(field, value);
}

void ObjectPtrProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    saveObject(ObjectPtrProperty::getObject(field), serialiser);
}

void ObjectPtrProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    ValueType& pointer = *static_cast<ValueType*>(field);
    pointer.release();
    if (nothingSaved(serialiser))
        return;
    Stream stream(serialiser);
    OgreObject* loaded = loadGraph(stream);
    if (!loaded)
        return;
    if (!stream.isHandleOwned(loaded))
    {
        pointer.assign(loaded);
        return;
    }
    // Share the stream's own handle, so the object keeps one count.
    for (std::uint32_t key = 1; key <= stream.getBag().size(); ++key)
    {
        OgreObjectPtr handle = stream.getSharedObject(key);
        if (handle.get() == loaded)
        {
            pointer = handle;
            return;
        }
    }
}
} // namespace Ogre
