#pragma once
#include <cstddef>

namespace Ogre
{
// Component I of a struct value S: the I-th T of its storage (a quaternion's 0 is w).
template <class S, class T, std::size_t I>
struct SubValuePolicy
{
    static T get(const S& value) { return value.ptr()[I]; }
    static void set(S& value, T component) { value.ptr()[I] = component; }
};
} // namespace Ogre
