#include "engine/animation/curve/PointInterpCurve.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ogre;

TEST(PointInterpCurve, MakersHandOutRealCurvesUntilRemoved)
{
    AnimationCurves::installMakers();
    std::unique_ptr<InterpCurve<Vector2>> curve = InterpCurve<Vector2>::create();
    ASSERT_TRUE(curve);
    EXPECT_EQ(Vector2(4, 4), curve->eval(1.0f, Vector2(4, 4)));
    curve->addPoint(0.0f, Vector2(0, 0), CIM_LINEAR);
    curve->addPoint(10.0f, Vector2(10, 0), CIM_LINEAR);
    // The way the manual sprite samples a path: straight segments keyed by length.
    for (float key : {3.0f, 6.0f, 9.0f, 10.0f})
        EXPECT_EQ(Vector2(key, 0), curve->eval(key, Vector2::ZERO)) << key;
    AnimationCurves::removeMakers();
    EXPECT_FALSE(InterpCurve<Vector2>::create());
}

TEST(PointInterpCurve, PointsStaySortedAndEqualKeysGoAfter)
{
    PointInterpCurve<Real> curve;
    EXPECT_EQ(0, curve.addPoint(2.0f, 20.0f, CIM_LINEAR));
    EXPECT_EQ(0, curve.addPoint(0.0f, 0.0f, CIM_LINEAR));
    EXPECT_EQ(2, curve.addPoint(2.0f, 50.0f, CIM_LINEAR));
    EXPECT_FLOAT_EQ(10.0f, curve.eval(1.0f, -1.0f));
    EXPECT_FLOAT_EQ(50.0f, curve.eval(2.0f, -1.0f));
}

TEST(PointInterpCurve, AutoTangentsFollowNeighboursAndFlattenWithTension)
{
    PointInterpCurve<Real> curve;
    curve.addPoint(0.0f, 0.0f, CIM_CURVE);
    curve.addPoint(1.0f, 1.0f, CIM_CURVE);
    curve.addPoint(2.0f, 4.0f, CIM_CURVE);
    curve.autoSetTangents(0.0f);
    EXPECT_FLOAT_EQ(2.0f, curve.getPoints()[1].outTangent);
    EXPECT_FLOAT_EQ(2.0f, curve.getPoints()[1].inTangent);
    EXPECT_FLOAT_EQ(0.0f, curve.getPoints()[0].outTangent);
    EXPECT_FLOAT_EQ(0.0f, curve.getPoints()[2].inTangent);
    // The curve still passes through its points.
    EXPECT_FLOAT_EQ(1.0f, curve.eval(1.0f, 0.0f));
    curve.autoSetTangents(0.5f);
    EXPECT_FLOAT_EQ(1.0f, curve.getPoints()[1].outTangent);
    curve.autoSetTangents(1.0f);
    EXPECT_FLOAT_EQ(0.0f, curve.getPoints()[1].outTangent);
}
