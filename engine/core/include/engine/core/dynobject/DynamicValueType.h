#pragma once
#include "engine/core/proptype/PropertyType.h"

#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
// The property type code that a dynamic object's typed access expects for T.
template <class T>
struct DynamicValueType;

template <>
struct DynamicValueType<std::int32_t>
{
    static constexpr std::int32_t CODE = PT_Int;
};
template <>
struct DynamicValueType<float>
{
    static constexpr std::int32_t CODE = PT_Real;
};
template <>
struct DynamicValueType<Vector2>
{
    static constexpr std::int32_t CODE = PT_Vector2;
};
template <>
struct DynamicValueType<Vector3>
{
    static constexpr std::int32_t CODE = PT_Vector3;
};
template <>
struct DynamicValueType<Vector4>
{
    static constexpr std::int32_t CODE = PT_Vector4;
};
} // namespace Ogre
