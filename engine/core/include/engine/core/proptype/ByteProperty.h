#pragma once
#include "engine/core/proptype/IntegerProperty.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
// A signed 8-bit integer.
class ByteProperty : public IntegerProperty<std::int8_t, PT_Byte>
{
public:
    using IntegerProperty::IntegerProperty;
};
} // namespace Ogre
