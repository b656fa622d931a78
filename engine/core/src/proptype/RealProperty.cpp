#include "engine/core/proptype/RealProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
void RealProperty::fromString(const std::string& text, void* field)
{
    *static_cast<ValueType*>(field) = PropertyText::isNumber(text) ? PropertyText::parseReal(text) : 0.0f;
}

std::string RealProperty::toString(const void* field) const
{
    return PropertyText::formatReal(*static_cast<const ValueType*>(field));
}

void RealProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const ValueType*>(field));
}

void RealProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<ValueType*>(field));
}
} // namespace Ogre
