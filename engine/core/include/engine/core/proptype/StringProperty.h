#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/StringValueProperty.h"

#include <string>

namespace Ogre
{
// A narrow engine string (GBK text); the text form is the string itself.
class StringProperty : public StringValueProperty<std::string, PT_String>
{
public:
    using StringValueProperty::StringValueProperty;

    void fromString(const std::string& text, void* field) override { *static_cast<ValueType*>(field) = text; }
    std::string toString(const void* field) const override { return *static_cast<const ValueType*>(field); }
};
} // namespace Ogre
