#pragma once
#include <OgreMath.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <vector>

namespace Ogre
{
// The engine's additions to OGRE's math: stateless functions over OGRE's types.
// Angles are radians.

// The angle brought into -PI..PI (PI and -PI stay as they are).
Radian wrapAngle(const Radian& angle);
void wrapAngle(Real& angle);

// Per component: the smaller of value and maximum, then raised to at least the minimum.
Vector2 clampVector2(const Vector2& value, const Vector2& minimum, const Vector2& maximum);
Vector3 clampVector3(const Vector3& value, const Vector3& minimum, const Vector3& maximum);
Vector4 clampVector4(const Vector4& value, const Vector4& minimum, const Vector4& maximum);

// from + (to - from) * t, t not clamped.
Vector2 lerpVector2(const Vector2& from, const Vector2& to, Real t);
Vector3 lerpVector3(const Vector3& from, const Vector3& to, Real t);
Vector4 lerpVector4(const Vector4& from, const Vector4& to, Real t);

// (radius, azimuth, polar angle) to a point with the y axis as the pole, and back.
Vector3 polarToCartesian3(const Vector3& polar);
Vector3 cartesianToPolar3(const Vector3& point);

// Distance of q from the line through a and p.
Real distanceToLine(const Vector3& a, const Vector3& p, const Vector3& q);

// Euler angles about X, Y and Z of a rotation (X, Y, Z order), and back.
Vector3 quaternionToEulerXYZ(const Quaternion& rotation);
Quaternion eulerXYZToQuaternion(const Vector3& angles);

// The closest point of segment a-b to p, written to closest; returns its distance. For
// a == b the result is the largest float and closest is left untouched.
Real closestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p, Vector3& closest);
// The closest point of triangle a, b, c to p, written to closest; returns its distance.
Real closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                            Vector3& closest);

// Sum of the distances between consecutive points.
Real polylineLength(const std::vector<Vector3>& points);

// The shortest rotation turning the Y axis to the direction (fallback axis when opposite).
Quaternion rotationFromUp(const Vector3& direction, const Vector3& fallbackAxis);
// rotationFromUp of the direction from b to a.
Quaternion rotationBetweenPoints(const Vector3& a, const Vector3& b, const Vector3& fallbackAxis);
} // namespace Ogre
