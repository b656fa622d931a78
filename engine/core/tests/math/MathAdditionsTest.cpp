#include "engine/core/math/MathAdditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Ogre;

namespace
{
constexpr float EPS = 1e-5f;

void expectNear(const Vector3& actual, const Vector3& expected, float eps = EPS)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(MathAdditions, WrapAngle)
{
    const struct
    {
        float angle;
        float wrapped;
    } cases[] = {{3 * Math::PI / 2, -Math::PI / 2},
                 {-3 * Math::PI / 2, Math::PI / 2},
                 {7.0f, 7.0f - Math::TWO_PI},
                 {Math::PI, Math::PI},
                 {-Math::PI, -Math::PI},
                 {0.5f, 0.5f}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR(wrapAngle(Radian(c.angle)).valueRadians(), c.wrapped, EPS) << c.angle;
        float inPlace = c.angle;
        wrapAngle(inPlace);
        EXPECT_NEAR(inPlace, c.wrapped, EPS) << c.angle;
    }
    EXPECT_EQ(wrapAngle(Radian(Math::PI)).valueRadians(), Math::PI);
}

TEST(MathAdditions, ClampAndLerp)
{
    EXPECT_EQ(clampVector2(Vector2(5, -5), Vector2(0, 0), Vector2(3, 3)), Vector2(3, 0));
    // A minimum above the maximum wins.
    EXPECT_EQ(clampVector2(Vector2(1, 1), Vector2(4, 0), Vector2(2, 2)), Vector2(4, 1));
    EXPECT_EQ(clampVector3(Vector3(1, 9, -9), Vector3(0, 0, 0), Vector3(2, 2, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(clampVector4(Vector4(9, 9, 9, 9), Vector4(0, 0, 0, 0), Vector4(1, 2, 3, 4)),
              Vector4(1, 2, 3, 4));

    const Vector3 from(1, 2, 3), to(3, 2, 1);
    EXPECT_EQ(lerpVector3(from, to, 0), from);
    EXPECT_EQ(lerpVector3(from, to, 1), to);
    EXPECT_EQ(lerpVector3(from, to, 2), Vector3(5, 2, -1));
    EXPECT_EQ(lerpVector2(Vector2(0, 0), Vector2(2, 4), 0.5f), Vector2(1, 2));
    EXPECT_EQ(lerpVector4(Vector4(0, 0, 0, 0), Vector4(2, 4, 6, 8), 0.5f), Vector4(1, 2, 3, 4));
}

TEST(MathAdditions, PolarRoundTripWithYAsPole)
{
    expectNear(polarToCartesian3(Vector3(2, 0, 0)), Vector3(0, 2, 0));
    expectNear(polarToCartesian3(Vector3(1, 0, Math::HALF_PI)), Vector3(1, 0, 0));
    expectNear(polarToCartesian3(Vector3(1, Math::HALF_PI, Math::HALF_PI)), Vector3(0, 0, 1));
    const Vector3 point(1, 2, 3);
    expectNear(polarToCartesian3(cartesianToPolar3(point)), point);
}

TEST(MathAdditions, DistanceToLine)
{
    EXPECT_NEAR(distanceToLine(Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(2, 3, 0)), 3.0f, 1e-4f);
    EXPECT_NEAR(distanceToLine(Vector3(1, 1, 1), Vector3(1, 1, 4), Vector3(1, 1, 9)), 0.0f, 1e-3f);
}

TEST(MathAdditions, EulerRoundTrip)
{
    const Vector3 angles(0.3f, -0.7f, 1.1f);
    expectNear(quaternionToEulerXYZ(eulerXYZToQuaternion(angles)), angles);
    Quaternion q(Radian(0.5f), Vector3::UNIT_Y);
    const Quaternion back = eulerXYZToQuaternion(quaternionToEulerXYZ(q));
    EXPECT_TRUE(back.equals(q, Radian(1e-4f)));
}

TEST(MathAdditions, ClosestPointOnSegment)
{
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    Vector3 closest(-1, -1, -1);
    EXPECT_NEAR(closestPointOnSegment(a, b, Vector3(4, 3, 0), closest), 3.0f, EPS);
    expectNear(closest, Vector3(4, 0, 0));
    EXPECT_NEAR(closestPointOnSegment(a, b, Vector3(13, 4, 0), closest), 5.0f, EPS); // beyond b
    expectNear(closest, b);
    EXPECT_NEAR(closestPointOnSegment(a, b, Vector3(-3, 0, 4), closest), 5.0f, EPS); // before a
    expectNear(closest, a);

    Vector3 untouched(7, 7, 7);
    EXPECT_EQ(closestPointOnSegment(a, a, Vector3(1, 1, 1), untouched), 3.4028235e38f);
    EXPECT_EQ(untouched, Vector3(7, 7, 7));
}

TEST(MathAdditions, ClosestPointOnTriangle)
{
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 0, 4);
    Vector3 closest;
    EXPECT_NEAR(closestPointOnTriangle(Vector3(1, 5, 1), a, b, c, closest), 5.0f, EPS); // above the face
    expectNear(closest, Vector3(1, 0, 1));
    EXPECT_NEAR(closestPointOnTriangle(Vector3(2, 0, -3), a, b, c, closest), 3.0f, EPS); // off edge a-b
    expectNear(closest, Vector3(2, 0, 0));
}

TEST(MathAdditions, PolylineLength)
{
    EXPECT_EQ(polylineLength({}), 0.0f);
    EXPECT_EQ(polylineLength({Vector3(1, 2, 3)}), 0.0f);
    EXPECT_NEAR(polylineLength({Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(3, 4, 2)}), 7.0f, EPS);
}

TEST(MathAdditions, RotationsFromUp)
{
    expectNear(rotationFromUp(Vector3::UNIT_X, Vector3::UNIT_Z) * Vector3::UNIT_Y, Vector3::UNIT_X);
    // Opposite: turned about the fallback axis.
    expectNear(rotationFromUp(Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z) * Vector3::UNIT_Y,
               Vector3::NEGATIVE_UNIT_Y);
    const Quaternion between = rotationBetweenPoints(Vector3(0, 0, 5), Vector3(0, 0, 1), Vector3::UNIT_X);
    expectNear(between * Vector3::UNIT_Y, Vector3::UNIT_Z);
}
} // namespace
