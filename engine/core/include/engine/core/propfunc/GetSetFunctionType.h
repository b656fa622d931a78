#pragma once

namespace Ogre
{
// The call shape of a class property value's accessors: 0, getter() and setter(value);
// 4, getter(property) and setter(property, value), so one pair serves many properties.
template <int N>
struct GetSetFunctionType
{
    static constexpr int value = N;
};
} // namespace Ogre
