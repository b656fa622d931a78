#pragma once
#include "engine/core/proptype/IntegerProperty.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
// A signed 32-bit integer, optionally with names for its values. With names the text
// must equal a name exactly (else 0) and a value without a name prints "INVALID"; the
// stream form is always the 4-byte number.
class IntProperty : public IntegerProperty<std::int32_t, PT_Int>
{
public:
    using IntegerProperty::IntegerProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;

    // Appends a name for a value, creating the table on first use.
    void addEnumValue(const std::string& name, ValueType value);
};
} // namespace Ogre
