#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/StringValueProperty.h"

#include <string>

namespace Ogre
{
// A wide string of UTF-16 units; its text form is the GBK conversion.
class WideStringProperty : public StringValueProperty<std::u16string, PT_String>
{
public:
    using StringValueProperty::StringValueProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
};
} // namespace Ogre
