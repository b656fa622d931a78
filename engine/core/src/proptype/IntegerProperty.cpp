#include "engine/core/proptype/IntegerProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
template <class T, std::int32_t Code>
void IntegerProperty<T, Code>::fromString(const std::string& text, void* field)
{
    // The low bits of the integer, as a narrowing store keeps them.
    const std::int64_t value = PropertyText::isNumber(text) ? PropertyText::parseInteger(text) : 0;
    *static_cast<T*>(field) = static_cast<T>(value);
}

template <class T, std::int32_t Code>
std::string IntegerProperty<T, Code>::toString(const void* field) const
{
    return std::to_string(*static_cast<const T*>(field));
}

template <class T, std::int32_t Code>
void IntegerProperty<T, Code>::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeData(field, sizeof(T), 1);
}

template <class T, std::int32_t Code>
void IntegerProperty<T, Code>::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.readData(field, sizeof(T), 1);
}

template class IntegerProperty<std::int8_t, PT_Byte>;
template class IntegerProperty<std::int16_t, PT_Short>;
template class IntegerProperty<std::int32_t, PT_Int>;
} // namespace Ogre
