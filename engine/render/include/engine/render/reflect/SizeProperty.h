#pragma once
#include "engine/core/propfunc/StructMemberTraits.h"
#include "engine/core/proptype/Vector2Property.h"

namespace Ogre
{
namespace Ext
{
// A Vector2 whose members are named "Width" and "Height" (a frustum's orthographic
// window).
class SizeProperty : public Vector2Property
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"Width", "Height"};
    using Vector2Property::Vector2Property;
};
} // namespace Ext

template <>
struct StructMemberTraits<Ext::SizeProperty>
{
    static constexpr std::size_t COUNT = 2;
    static constexpr const char* const* NAMES = Ext::SizeProperty::MEMBER_NAMES;
    static constexpr const char* DESCRIPTIONS[] = {"宽", "高"};
    template <class S, std::size_t I>
    using Policy = SubValuePolicy<S, float, I>;
};
} // namespace Ogre
