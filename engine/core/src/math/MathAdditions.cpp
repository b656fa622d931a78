#include "engine/core/math/MathAdditions.h"

#include <OgreMatrix3.h>
#include <OgrePlane.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ogre
{
namespace
{
Vector3 normalisedIfLong(Vector3 v)
{
    if (v.length() > 1e-8f)
        v.normalise();
    return v;
}
} // namespace

Radian wrapAngle(const Radian& angle)
{
    Real value = angle.valueRadians();
    wrapAngle(value);
    return Radian(value);
}

void wrapAngle(Real& angle)
{
    const Real r = std::fmod(angle, Math::TWO_PI);
    if (r > Math::PI)
        angle = r - Math::TWO_PI;
    else if (r < -Math::PI)
        angle = r + Math::TWO_PI;
    else
        angle = r;
}

Vector2 clampVector2(const Vector2& value, const Vector2& minimum, const Vector2& maximum)
{
    return Vector2(std::max(std::min(value.x, maximum.x), minimum.x),
                   std::max(std::min(value.y, maximum.y), minimum.y));
}

Vector3 clampVector3(const Vector3& value, const Vector3& minimum, const Vector3& maximum)
{
    return Vector3(std::max(std::min(value.x, maximum.x), minimum.x),
                   std::max(std::min(value.y, maximum.y), minimum.y),
                   std::max(std::min(value.z, maximum.z), minimum.z));
}

Vector4 clampVector4(const Vector4& value, const Vector4& minimum, const Vector4& maximum)
{
    return Vector4(
        std::max(std::min(value.x, maximum.x), minimum.x), std::max(std::min(value.y, maximum.y), minimum.y),
        std::max(std::min(value.z, maximum.z), minimum.z), std::max(std::min(value.w, maximum.w), minimum.w));
}

Vector2 lerpVector2(const Vector2& from, const Vector2& to, Real t)
{
    return from + (to - from) * t;
}

Vector3 lerpVector3(const Vector3& from, const Vector3& to, Real t)
{
    return from + (to - from) * t;
}

Vector4 lerpVector4(const Vector4& from, const Vector4& to, Real t)
{
    return from + (to - from) * t;
}

Vector3 polarToCartesian3(const Vector3& polar)
{
    const Real r = polar.x, theta = polar.y, phi = polar.z;
    return Vector3(r * std::sin(phi) * std::cos(theta), r * std::cos(phi),
                   r * std::sin(phi) * std::sin(theta));
}

Vector3 cartesianToPolar3(const Vector3& point)
{
    const Real r = point.length();
    return Vector3(r, std::atan2(point.z, point.x), std::acos(point.y / r));
}

Real distanceToLine(const Vector3& a, const Vector3& p, const Vector3& q)
{
    const Vector3 u = normalisedIfLong(p - a);
    const Vector3 v = normalisedIfLong(q - a);
    return std::sin(std::acos(u.dotProduct(v))) * (q - a).length();
}

Vector3 quaternionToEulerXYZ(const Quaternion& rotation)
{
    Matrix3 matrix;
    rotation.ToRotationMatrix(matrix);
    Radian x, y, z;
    matrix.ToEulerAnglesXYZ(x, y, z);
    return Vector3(x.valueRadians(), y.valueRadians(), z.valueRadians());
}

Quaternion eulerXYZToQuaternion(const Vector3& angles)
{
    Matrix3 matrix;
    matrix.FromEulerAnglesXYZ(Radian(angles.x), Radian(angles.y), Radian(angles.z));
    Quaternion rotation;
    rotation.FromRotationMatrix(matrix);
    return rotation;
}

Real closestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p, Vector3& closest)
{
    const Vector3 ab = b - a;
    const Real d = (p - a).dotProduct(ab);
    if (d < 0)
    {
        closest = a;
        return a.distance(p);
    }
    const Real e = ab.squaredLength();
    if (e == 0)
        return std::numeric_limits<Real>::max();
    if (d > e)
    {
        closest = b;
        return b.distance(p);
    }
    closest = a + ab * (d / e);
    return closest.distance(p);
}

Real closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c,
                            Vector3& closest)
{
    const Plane plane(a, b, c);
    const Vector3 projected = p - plane.normal * plane.getDistance(p);
    if (Math::pointInTri3D(projected, a, b, c, plane.normal))
    {
        closest = projected;
        return projected.distance(p);
    }
    const Vector3 ends[3][2] = {{a, b}, {a, c}, {b, c}};
    Real best = std::numeric_limits<Real>::max();
    for (const auto& edge : ends)
    {
        Vector3 point;
        const Real distance = closestPointOnSegment(edge[0], edge[1], p, point);
        // On a tie the earlier edge (a-b, then a-c) wins.
        if (distance < best)
        {
            best = distance;
            closest = point;
        }
    }
    return best;
}

Real polylineLength(const std::vector<Vector3>& points)
{
    Real length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].distance(points[i]);
    return length;
}

Quaternion rotationFromUp(const Vector3& direction, const Vector3& fallbackAxis)
{
    return Vector3::UNIT_Y.getRotationTo(direction, fallbackAxis);
}

Quaternion rotationBetweenPoints(const Vector3& a, const Vector3& b, const Vector3& fallbackAxis)
{
    return rotationFromUp(normalisedIfLong(a - b), fallbackAxis);
}
} // namespace Ogre
