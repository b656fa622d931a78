#include "engine/core/proptype/StringValueProperty.h"

#include "engine/core/memory/EngineMemory.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <new>
#include <string>

namespace Ogre
{
template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::copyValue(const void* sourceField, void* destinationField) const
{
    *static_cast<T*>(destinationField) = *static_cast<const T*>(sourceField);
}

template <class T, std::int32_t Code>
void* StringValueProperty<T, Code>::createValue() const
{
    return new (engineMalloc(sizeof(T))) T();
}

template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::destroyValue(void* value) const
{
    if (!value)
        return;
    static_cast<T*>(value)->~T();
    engineFree(value);
}

// Not the virtual copyValue: a member-function property passes values of its own.
template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::setValue(void* field, const void* value) const
{
    StringValueProperty::copyValue(value, field);
}

template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::getValue(const void* field, void* value) const
{
    StringValueProperty::copyValue(field, value);
}

template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const T*>(field));
}

template <class T, std::int32_t Code>
void StringValueProperty<T, Code>::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<T*>(field));
}

template class StringValueProperty<std::string, PT_String>;
template class StringValueProperty<std::u16string, PT_String>;
} // namespace Ogre
