#include "engine/animation/curvetrack/ParabolaCurveTrackCalulator.h"
#include "engine/animation/curvetrack/PathCurveTrackCalulator.h"
#include "engine/animation/curvetrack/GeneralCurveTrackCalulator.h"
#include "engine/animation/curvetrack/GradationCurveTrackCalulator.h"
#include "engine/animation/curvetrack/SphereCurveTrackCalulator.h"
#include "engine/animation/curvetrack/TracingCurveTrackCalulator.h"

#include "engine/animation/curvetrack/CurveTracks.h"

#include <OgreControllerManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Ogre;

namespace
{
struct Output : ControllerValue<PointInCurve>
{
    PointInCurve point;
    int writes = 0;
    PointInCurve getValue() const override { return point; }
    void setValue(PointInCurve value) override
    {
        point = value;
        ++writes;
    }
};

struct Finish : CurveTrackCallBack
{
    int calls = 0;
    void onTrackFinished(Controller<Real>*) override { ++calls; }
};

struct Speed : ControllerValue<Real>
{
    Real speed;
    explicit Speed(Real s) : speed(s) {}
    Real getValue() const override { return speed; }
    void setValue(Real) override {}
};

struct Point : ControllerValue<Vector3>
{
    Vector3 p;
    explicit Point(const Vector3& v) : p(v) {}
    Vector3 getValue() const override { return p; }
    void setValue(Vector3) override {}
};

void expectNear(const Vector3& expected, const Vector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}
} // namespace

TEST(CurveTrack, PathMovesAtItsSpeedAndEndsAtTheLastPoint)
{
    auto output = std::make_shared<Output>();
    Finish finish;
    PathCurveTrackCalulator track;
    // The repeated point is a zero-length segment that drops out.
    track.setPath({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 0), Vector3(3, 4, 0)});
    track.setSpeed(ControllerValueRealPtr(new Speed(1.0f)));
    track.setOutput(output);
    track.setCallBack(&finish);
    track.calculate(0.0f);
    expectNear(Vector3::ZERO, output->point.position);
    track.calculate(4.0f);
    track.calculate(0.0f);
    expectNear(Vector3(3, 1, 0), output->point.position);
    expectNear(Vector3(0, 1, 0), output->point.direction);
    EXPECT_EQ(PointInCurve::PIC_POSITION | PointInCurve::PIC_TRAVEL_DIRECTION, output->point.flags);
    track.calculate(3.0f);
    EXPECT_EQ(0, finish.calls);
    const int writes = output->writes;
    EXPECT_EQ(7.0f, track.calculate(1.0f));
    EXPECT_EQ(1, finish.calls);
    EXPECT_EQ(writes, output->writes);
}

TEST(CurveTrack, ParabolaByTimeLandsOnTheEnd)
{
    auto output = std::make_shared<Output>();
    Finish finish;
    ParabolaCurveTrackCalulator track;
    const Vector3 gravity(0, -10, 0), start(0, 0, 0), end(10, 0, 0);
    const float duration = 2.0f;
    track.setFlight(start, (end - start) / duration - gravity * 0.5f * duration, gravity);
    track.setEnd(duration, end);
    track.setOutput(output);
    track.setCallBack(&finish);
    expectNear(Vector3(5, 10, 0), track.getInitialVelocity());
    track.calculate(1.0f);
    track.calculate(1.0f);
    expectNear(Vector3(5, 5, 0), output->point.position);
    expectNear(Vector3(1, 0, 0), output->point.direction);
    EXPECT_EQ(0, finish.calls);
    track.calculate(1.0f);
    expectNear(end, output->point.position);
    EXPECT_EQ(PointInCurve::PIC_POSITION, output->point.flags);
    EXPECT_EQ(1, finish.calls);
}

TEST(CurveTrack, ParabolaFlightTimes)
{
    const Vector3 gravity(0, -10, 0);
    EXPECT_NEAR(2.0f, ParabolaCurveTrackCalulator::flightTimeByHeight(false, false, Vector3::ZERO, Vector3(10, 0, 0), 5.0f, gravity), 1e-5f);
    EXPECT_NEAR(std::sqrt(2.0f), ParabolaCurveTrackCalulator::flightTimeByAngle(gravity, Vector3::ZERO, Vector3(10, 0, 0), 45.0f), 1e-5f);
    // An end above the apex cannot be reached.
    EXPECT_THROW(ParabolaCurveTrackCalulator::flightTimeByHeight(false, false, Vector3::ZERO, Vector3(0, 8, 0), 5.0f, gravity),
                 InvalidParametersException);
    EXPECT_THROW(ParabolaCurveTrackCalulator::flightTimeByAngle(gravity, Vector3::ZERO, Vector3(1, 50, 0), 10.0f),
                 InvalidParametersException);
}

TEST(CurveTrack, SphereStartsAtItsStartPointAndFacesTheCentre)
{
    const Vector3 centre(1, 2, 3);
    for (const Vector3& offset : {Vector3(0, 0, 2), Vector3(0, 0, -2), Vector3(1.2f, 1.6f, 0), Vector3(0, -2, 0)})
    {
        float theta = 0, phi = 0;
        ASSERT_TRUE(SphereCurveTrackCalulator::anglesOf(centre + offset, centre, 2.0f, theta, phi)) << offset;
        auto output = std::make_shared<Output>();
        SphereCurveTrackCalulator track;
        track.setSphere(centre, 2.0f, theta, phi);
        track.setSpeeds(ControllerValueRealPtr(new Speed(0.0f)), ControllerValueRealPtr(new Speed(0.0f)));
        track.setOutput(output);
        track.calculate(0.5f);
        expectNear(centre + offset, output->point.position);
        expectNear(-offset, output->point.direction);
        EXPECT_EQ(PointInCurve::PIC_POSITION | PointInCurve::PIC_FACING_DIRECTION, output->point.flags);
    }
    float theta = 0, phi = 0;
    EXPECT_FALSE(SphereCurveTrackCalulator::anglesOf(centre + Vector3(0, 0, 2.01f), centre, 2.0f, theta, phi));
    // Float precision of a large radius is accepted.
    EXPECT_TRUE(SphereCurveTrackCalulator::anglesOf(Vector3(1000.0001f, 0, 0), Vector3::ZERO, 1000.0f, theta, phi));
}

TEST(CurveTrack, ChaseLandsOnTheTargetWhenAStepWouldPassIt)
{
    auto output = std::make_shared<Output>();
    Finish finish;
    TracingCurveTrackCalulator track;
    track.setSources(Vector3ValuePtr(new Point(Vector3::ZERO)), Vector3ValuePtr(new Point(Vector3(3, 0, 0))),
                     ControllerValueRealPtr(new Speed(2.0f)));
    track.setOutput(output);
    track.setCallBack(&finish);
    track.calculate(1.0f);
    expectNear(Vector3(2, 0, 0), output->point.position);
    EXPECT_EQ(0, finish.calls);
    track.calculate(1.0f);
    expectNear(Vector3(3, 0, 0), output->point.position);
    EXPECT_EQ(1, finish.calls);
}

TEST(CurveTrack, GeneralFlightGathersAcceleration)
{
    auto output = std::make_shared<Output>();
    GeneralCurveTrackCalulator track;
    track.setSources(Vector3ValuePtr(new Point(Vector3(1, 0, 0))), Vector3ValuePtr(new Point(Vector3(0, -2, 0))));
    track.setStart(Vector3::ZERO, Vector3::ZERO);
    track.setOutput(output);
    track.calculate(1.0f);
    expectNear(Vector3(1, -2, 0), output->point.position);
    track.calculate(1.0f);
    expectNear(Vector3(2, -6, 0), output->point.position);
    EXPECT_EQ(2.0f, track.getElapsedTime());
}

TEST(CurveTrack, MakersRegisterControllersFedByTheFrameTime)
{
    // The frame-time source listens to OGRE's root.
    Ogre::LogManager logs;
    logs.createLog("curvetrack.log", true, false, true);
    Ogre::Root root("", "", "");
    std::unique_ptr<ControllerManager> own(ControllerManager::getSingletonPtr() ? nullptr : new ControllerManager);
    ControllerManager& manager = ControllerManager::getSingleton();
    auto output = std::make_shared<Output>();
    Finish finish;
    Controller<Real>* path = CurveTracks::createPathCurveTrack(
        manager, {Vector3::ZERO, Vector3(1, 0, 0)}, ControllerValueRealPtr(new Speed(1.0f)), output, &finish);
    ASSERT_TRUE(path);
    EXPECT_EQ(manager.getFrameTimeSource(), path->getSource());
    auto* track = dynamic_cast<PathCurveTrackCalulator*>(path->getFunction().get());
    ASSERT_TRUE(track);
    EXPECT_EQ(path, track->getController());
    path->update();
    EXPECT_EQ(1, output->writes);
    EXPECT_FALSE(CurveTracks::createSphereCurveTrack(manager, Vector3(0, 0, 3), Vector3::ZERO, 2.0f,
                                                     ControllerValueRealPtr(new Speed(0.0f)),
                                                     ControllerValueRealPtr(new Speed(0.0f)), output));
    EXPECT_THROW(CurveTracks::createParbolaCurveTrack(manager, false, false, Vector3::ZERO, Vector3(0, 8, 0), 5.0f,
                                                      Vector3(0, -10, 0), output, &finish),
                 InvalidParametersException);
    manager.destroyController(path);
}

TEST(CurveTrack, GradationEasesToTheEndPoseAndReportsIt)
{
    auto output = std::make_shared<Output>();
    Finish finish;
    PointInCurve start, end;
    start.position = Vector3::ZERO;
    start.direction = Vector3(1, 0, 0);
    end.position = Vector3(10, 0, 0);
    end.direction = Vector3(0, 0, -1);
    end.flags = PointInCurve::PIC_POSITION;
    GradationCurveTrackCalulator track;
    track.setMove(start, end, 5.0f);
    track.setOutput(output);
    track.setCallBack(&finish);
    EXPECT_FLOAT_EQ(2.0f, track.getDuration());
    track.calculate(1.0f);
    expectNear(Vector3(5, 0, 0), output->point.position);
    // Halfway between +X and -Z.
    expectNear(Vector3(std::sqrt(0.5f), 0, -std::sqrt(0.5f)), output->point.direction);
    EXPECT_EQ(0, finish.calls);
    track.calculate(1.0f);
    expectNear(end.position, output->point.position);
    EXPECT_EQ(PointInCurve::PIC_POSITION, output->point.flags);
    EXPECT_EQ(1, finish.calls);
}
