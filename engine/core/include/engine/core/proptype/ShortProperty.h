#pragma once
#include "engine/core/proptype/IntegerProperty.h"
#include "engine/core/proptype/PropertyType.h"

namespace Ogre
{
// A signed 16-bit integer.
class ShortProperty : public IntegerProperty<std::int16_t, PT_Short>
{
public:
    using IntegerProperty::IntegerProperty;
};
} // namespace Ogre
