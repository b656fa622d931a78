#include "engine/core/proptype/BoolProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
void BoolProperty::fromString(const std::string& text, void* field)
{
    *static_cast<ValueType*>(field) = PropertyText::parseBool(text);
}

std::string BoolProperty::toString(const void* field) const
{
    return *static_cast<const ValueType*>(field) ? "true" : "false";
}

void BoolProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const ValueType*>(field));
}

void BoolProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<ValueType*>(field));
}
} // namespace Ogre
