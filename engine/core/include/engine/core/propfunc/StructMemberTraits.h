#pragma once
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/EularAngleSubValuePolicy.h"
#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/SubValuePolicy.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/core/proptype/Vector4Property.h"

#include <cstddef>

namespace Ogre
{
// The float members a member-function property of a struct kind builds: their names,
// descriptions and the policy that picks member I of a value S. COUNT is 0 for the kinds
// without members.
template <class PropT>
struct StructMemberTraits
{
    static constexpr std::size_t COUNT = 0;
};

template <class PropT, std::size_t N>
struct VectorMemberTraits
{
    static constexpr std::size_t COUNT = N;
    static constexpr const char* const* NAMES = PropT::MEMBER_NAMES;
    static constexpr const char* DESCRIPTIONS[] = {"X 坐标", "Y 坐标", "Z 坐标", "W 坐标"};
    template <class S, std::size_t I>
    using Policy = SubValuePolicy<S, float, I>;
};

template <>
struct StructMemberTraits<Vector2Property> : VectorMemberTraits<Vector2Property, 2>
{
};
template <>
struct StructMemberTraits<Vector3Property> : VectorMemberTraits<Vector3Property, 3>
{
};
template <>
struct StructMemberTraits<Vector4Property> : VectorMemberTraits<Vector4Property, 4>
{
};

template <>
struct StructMemberTraits<ColourProperty>
{
    static constexpr std::size_t COUNT = 4;
    static constexpr const char* const* NAMES = ColourProperty::MEMBER_NAMES;
    static constexpr const char* DESCRIPTIONS[] = {"红色", "绿色", "蓝色", "透明"};
    template <class S, std::size_t I>
    using Policy = SubValuePolicy<S, float, I>;
};

template <>
struct StructMemberTraits<QuaternionProperty>
{
    static constexpr std::size_t COUNT = 4;
    static constexpr const char* const* NAMES = QuaternionProperty::MEMBER_NAMES;
    static constexpr const char* DESCRIPTIONS[] = {"W", "X", "Y", "Z"};
    template <class S, std::size_t I>
    using Policy = SubValuePolicy<S, float, I>;
};

// The Euler members go through the quaternion's angles, never through its memory.
template <>
struct StructMemberTraits<EularAnglesProperty>
{
    static constexpr std::size_t COUNT = 3;
    static constexpr const char* const* NAMES = EularAnglesProperty::MEMBER_NAMES;
    static constexpr const char* DESCRIPTIONS[] = {"", "", ""};
    template <class S, std::size_t I>
    using Policy = EularAngleSubValuePolicy<I>;
};
} // namespace Ogre
