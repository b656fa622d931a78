#include "engine/core/proptype/ColourProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
void ColourProperty::fromString(const std::string& text, void* field)
{
    float* values = static_cast<ValueType*>(field)->ptr();
    if (PropertyText::parseReals(text, values, 4))
        return;
    // Three numbers, else opaque black; alpha 1 either way.
    readReals(text, values, 3, DEFAULTS);
    values[3] = 1.0f;
}

void ColourProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeData(field, sizeof(ValueType), 1);
}

void ColourProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.readData(field, sizeof(ValueType), 1);
}
} // namespace Ogre
