#include "engine/animation/curve/CurveEvaluator.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using namespace Ogre;

namespace
{
template <class T> InterpCurvePoint<T> key(float time, T value, std::uint8_t mode = CPM_LINEAR, T in = T(), T out = T())
{
    InterpCurvePoint<T> p;
    p.time = time;
    p.value = value;
    p.inTangent = in;
    p.outTangent = out;
    p.mode = mode;
    return p;
}

template <class T> T eval(const std::vector<InterpCurvePoint<T>>& points, float t, T def = T())
{
    return evalCurvePoints(points.data(), points.size(), t, def);
}
} // namespace

TEST(CurveEvaluator, EmptyCurveGivesDefaultAndOneKeyGivesItsValueEverywhere)
{
    std::vector<InterpCurvePoint<float>> none;
    EXPECT_EQ(7.0f, eval(none, 3.0f, 7.0f));
    std::vector<InterpCurvePoint<float>> one{key(1.0f, 4.0f)};
    for (float t : {-5.0f, 1.0f, 100.0f})
        EXPECT_EQ(4.0f, eval(one, t, 9.0f)) << t;
}

TEST(CurveEvaluator, EndsAndInnerKeysGiveTheirValues)
{
    std::vector<InterpCurvePoint<float>> points{key(0.0f, 1.0f), key(1.0f, 3.0f), key(2.0f, -1.0f)};
    struct Case { float t; float expected; };
    for (Case c : {Case{-1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{0.5f, 2.0f}, Case{1.0f, 3.0f}, Case{1.5f, 1.0f},
                   Case{2.0f, -1.0f}, Case{3.0f, -1.0f}})
        EXPECT_FLOAT_EQ(c.expected, eval(points, c.t)) << c.t;
}

TEST(CurveEvaluator, TwoKeysAtOneTimeJump)
{
    std::vector<InterpCurvePoint<float>> points{key(0.0f, 0.0f), key(1.0f, 10.0f), key(1.0f, 50.0f), key(2.0f, 60.0f)};
    // Just below the jump: blending toward the earlier key; at the jump: the later key.
    EXPECT_NEAR(9.9f, eval(points, 0.99f), 1e-4f);
    EXPECT_FLOAT_EQ(50.0f, eval(points, 1.0f));
}

TEST(CurveEvaluator, ConstantSegmentHoldsUpToTheNextKey)
{
    std::vector<InterpCurvePoint<float>> points{key(0.0f, 2.0f, CPM_CONSTANT), key(1.0f, 8.0f)};
    EXPECT_EQ(2.0f, eval(points, 0.999f));
    EXPECT_EQ(8.0f, eval(points, 1.0f));
}

TEST(CurveEvaluator, HermiteWithZeroTangentsIsSmoothstepAndTangentsAreNotScaled)
{
    for (float length : {0.1f, 10.0f})
    {
        std::vector<InterpCurvePoint<float>> flat{key(0.0f, 0.0f, CPM_CURVE), key(length, 1.0f, CPM_CURVE)};
        for (float a : {0.25f, 0.5f, 0.8f})
            EXPECT_NEAR(a * a * (3.0f - 2.0f * a), eval(flat, a * length), 1e-5f) << length << " " << a;
        // The same stored tangent bends both lengths alike in normalised time.
        std::vector<InterpCurvePoint<float>> bent{key(0.0f, 0.0f, CPM_CURVE, 0.0f, 2.0f), key(length, 1.0f, CPM_CURVE)};
        const float a = 0.5f;
        EXPECT_NEAR(a * a * (3.0f - 2.0f * a) + 2.0f * (a * a * a - 2.0f * a * a + a), eval(bent, a * length), 1e-5f);
    }
}

TEST(CurveEvaluator, IntegersTruncateTowardZero)
{
    std::vector<InterpCurvePoint<int>> up{key(0.0f, 0), key(1.0f, 10)};
    EXPECT_EQ(2, eval(up, 0.29f));
    std::vector<InterpCurvePoint<int>> down{key(0.0f, 0), key(1.0f, -10)};
    EXPECT_EQ(-2, eval(down, 0.29f));
    // Hermite: the first term is truncated before the others are added.
    std::vector<InterpCurvePoint<int>> curve{key(0.0f, 3, CPM_CURVE), key(1.0f, 0, CPM_CURVE)};
    // h00(0.5) = 0.5: 1.5 -> 1.
    EXPECT_EQ(1, eval(curve, 0.5f));
}

TEST(CurveEvaluator, BytesBlendThroughSignedDifference)
{
    std::vector<InterpCurvePoint<std::uint8_t>> points{key<std::uint8_t>(0.0f, 200), key<std::uint8_t>(1.0f, 100)};
    EXPECT_EQ(150, eval(points, 0.5f));
    EXPECT_EQ(175, eval(points, 0.25f));
}

TEST(CurveEvaluator, VectorsColoursAndAnglesBlendPerComponent)
{
    std::vector<InterpCurvePoint<Vector3>> v{key(0.0f, Vector3(0, 2, 4)), key(2.0f, Vector3(2, 0, 8))};
    EXPECT_EQ(Vector3(0.5f, 1.5f, 5.0f), eval(v, 0.5f));
    std::vector<InterpCurvePoint<ColourValue>> c{key(0.0f, ColourValue(1, 1, 1, 1)),
                                                 key(1.0f, ColourValue(0, 2, 1, 0))};
    EXPECT_EQ(ColourValue(0.5f, 1.5f, 1.0f, 0.5f), eval(c, 0.5f));
    std::vector<InterpCurvePoint<Radian>> r{key(0.0f, Radian(0.0f)), key(1.0f, Radian(2.0f))};
    EXPECT_FLOAT_EQ(0.5f, eval(r, 0.25f).valueRadians());
}

TEST(CurveEvaluator, QuaternionsTakeTheShortestPath)
{
    const Quaternion q(Degree(60), Vector3::UNIT_Y);
    std::vector<InterpCurvePoint<Quaternion>> points{key(0.0f, q), key(1.0f, -q)};
    for (float t : {0.0f, 0.3f, 0.5f, 0.9f})
        EXPECT_TRUE(eval(points, t).equals(q, Radian(1e-4f))) << t;
    std::vector<InterpCurvePoint<Quaternion>> turn{key(0.0f, Quaternion::IDENTITY),
                                                   key(1.0f, Quaternion(Degree(90), Vector3::UNIT_Z))};
    EXPECT_TRUE(eval(turn, 0.5f).equals(Quaternion(Degree(45), Vector3::UNIT_Z), Radian(1e-4f)));
}

TEST(CurveEvaluator, TrackTimeWrapsOrClamps)
{
    struct Case { float t; bool loop; float expected; };
    for (Case c : {Case{5.0f, true, 1.0f}, Case{4.0f, true, 2.0f}, Case{2.0f, true, 2.0f}, Case{1.5f, true, 1.5f},
                   Case{-1.0f, true, -1.0f}, Case{5.0f, false, 2.0f}, Case{-1.0f, false, -1.0f}})
        EXPECT_FLOAT_EQ(c.expected, mapTrackTime(c.t, 2.0f, c.loop)) << c.t << " " << c.loop;
    // A track whose only key is at 0 does not wrap.
    EXPECT_EQ(3.0f, mapTrackTime(3.0f, 0.0f, true));
}

TEST(CurveEvaluator, OutOfRangeIntegersSaturate)
{
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), CurveArithmetic::truncateToInt(1e20f));
    EXPECT_EQ(std::numeric_limits<std::int32_t>::min(), CurveArithmetic::truncateToInt(-1e20f));
    EXPECT_EQ(0, CurveArithmetic::truncateToInt(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(44, CurveArithmetic::truncateToByte(300.9f));
}

TEST(CurveEvaluator, KeyTimesThatAreNotNumbersStayInsideTheList)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<InterpCurvePoint<float>> points{key(0.0f, 1.0f), key(nan, 2.0f), key(nan, 3.0f)};
    EXPECT_EQ(3.0f, eval(points, 0.5f));
}
