#include "engine/collision/DirectedMagnitude.h"

#include <cmath>

namespace Ogre
{
namespace
{
Vector3 unitOrSame(const Vector3& v)
{
    const Real length = v.length();
    return length > 1e-8f ? v / length : v;
}
} // namespace

const DirectedMagnitude DirectedMagnitude::ZERO;

DirectedMagnitude DirectedMagnitude::make(const Vector3& v, Real m)
{
    const Vector3 d = unitOrSame(v);
    return DirectedMagnitude(d.x, d.y, d.z, m);
}

DirectedMagnitude DirectedMagnitude::fromVector(const Vector3& v)
{
    return make(v, v.length());
}

DirectedMagnitude DirectedMagnitude::add(const DirectedMagnitude& a, const DirectedMagnitude& b)
{
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return DirectedMagnitude(a.x, a.y, a.z, a.w + b.w);
    return fromVector(a.vector() + b.vector());
}

bool DirectedMagnitude::isNonZero(const DirectedMagnitude& a)
{
    return a.direction().squaredLength() >= 1e-12f && std::fabs(a.w) > 0.001f;
}
} // namespace Ogre
