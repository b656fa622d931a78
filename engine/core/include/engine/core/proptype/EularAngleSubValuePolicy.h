#pragma once
#include "engine/core/proptype/EularAnglesProperty.h"

#include <cstddef>

namespace Ogre
{
// Euler angle I (degrees; 0 about X, 1 about Y, 2 about Z) of a quaternion. Setting one
// re-derives the other two from the quaternion, as EularAngleProperty does.
template <std::size_t I>
struct EularAngleSubValuePolicy
{
    static float get(const Quaternion& value) { return EularAnglesProperty::toDegrees(value)[I]; }
    static void set(Quaternion& value, float angle)
    {
        Vector3 degrees = EularAnglesProperty::toDegrees(value);
        degrees[I] = angle;
        value = EularAnglesProperty::fromDegrees(degrees);
    }
};
} // namespace Ogre
