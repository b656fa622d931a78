#pragma once
#include <OgreVector.h>

namespace Ogre
{
// A unit direction and a magnitude: velocities and accelerations between the movement
// controller, its movers and the collision world.
struct DirectedMagnitude
{
    Real x = 0, y = 0, z = 0; // direction
    Real w = 0;               // magnitude

    DirectedMagnitude() = default;
    DirectedMagnitude(Real dx, Real dy, Real dz, Real magnitude) : x(dx), y(dy), z(dz), w(magnitude) {}

    Vector3 direction() const { return Vector3(x, y, z); }
    // direction × magnitude
    Vector3 vector() const { return Vector3(x * w, y * w, z * w); }

    // The vector's direction (left as it is when its length is at most 1e-8) and m.
    static DirectedMagnitude make(const Vector3& v, Real m);
    // The vector's direction and its length.
    static DirectedMagnitude fromVector(const Vector3& v);
    // Equal directions add their magnitudes; otherwise the vectors are summed.
    static DirectedMagnitude add(const DirectedMagnitude& a, const DirectedMagnitude& b);
    static bool isNonZero(const DirectedMagnitude& a);

    static const DirectedMagnitude ZERO;
};
} // namespace Ogre
