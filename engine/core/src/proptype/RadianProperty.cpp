#include "engine/core/proptype/RadianProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
void RadianProperty::fromString(const std::string& text, void* field)
{
    const float units = PropertyText::isNumber(text) ? PropertyText::parseReal(text) : 0.0f;
    *static_cast<ValueType*>(field) = Radian(Math::AngleUnitsToRadians(units));
}

std::string RadianProperty::toString(const void* field) const
{
    return PropertyText::formatReal(Math::RadiansToAngleUnits(static_cast<const ValueType*>(field)->valueRadians()));
}

void RadianProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const ValueType*>(field));
}

void RadianProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<ValueType*>(field));
}
} // namespace Ogre
