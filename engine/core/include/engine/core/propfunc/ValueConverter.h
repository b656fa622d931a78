#pragma once
#include <OgreMath.h>

namespace Ogre
{
// Converts between a member-function property's value type and the field type of its
// property class, where the two differ (an enumeration over an integer property, a
// float over a radian property, ...).
template <class To, class From>
struct ValueConverter
{
    static To convert(const From& value) { return static_cast<To>(value); }
};

template <class T>
struct ValueConverter<T, T>
{
    static const T& convert(const T& value) { return value; }
};

template <>
struct ValueConverter<Radian, float>
{
    static Radian convert(float value) { return Radian(value); }
};

template <>
struct ValueConverter<float, Radian>
{
    static float convert(const Radian& value) { return value.valueRadians(); }
};
} // namespace Ogre
