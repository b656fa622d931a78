#include "engine/core/proptype/IntProperty.h"

#include "engine/core/property/PropertyEnumTable.h"

namespace Ogre
{
void IntProperty::fromString(const std::string& text, void* field)
{
    if (!mEnumTable)
    {
        IntegerProperty::fromString(text, field);
        return;
    }
    ValueType value = 0;
    mEnumTable->findValue(text, value);
    *static_cast<ValueType*>(field) = value;
}

std::string IntProperty::toString(const void* field) const
{
    if (!mEnumTable)
        return IntegerProperty::toString(field);
    const std::string* name = mEnumTable->findName(*static_cast<const ValueType*>(field));
    return name ? *name : "INVALID";
}

void IntProperty::addEnumValue(const std::string& name, ValueType value)
{
    if (!mEnumTable)
        setEnumTable(new PropertyEnumTable);
    mEnumTable->add(name, value);
}
} // namespace Ogre
