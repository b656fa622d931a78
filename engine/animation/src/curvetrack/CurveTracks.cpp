#include "engine/animation/curvetrack/CurveTracks.h"
#include "engine/animation/curvetrack/GeneralCurveTrackCalulator.h"
#include "engine/animation/curvetrack/GradationCurveTrackCalulator.h"
#include "engine/animation/curvetrack/ParabolaCurveTrackCalulator.h"
#include "engine/animation/curvetrack/SphereCurveTrackCalulator.h"
#include "engine/animation/curvetrack/TracingCurveTrackCalulator.h"
#include "engine/animation/curvetrack/PathCurveTrackCalulator.h"

#include <OgreControllerManager.h>

namespace Ogre
{
namespace CurveTracks
{
namespace
{
// A real value that ignores what it is given and reads 0.
class NullControllerValueReal : public ControllerValue<Real>
{
public:
    Real getValue() const override { return 0.0f; }
    void setValue(Real) override {}
};

// The track's controller: frame time in, a value that ignores what it is given out.
template <class Track> Controller<Real>* registerTrack(ControllerManager& manager, Track* track)
{
    ControllerFunctionRealPtr function(track);
    Controller<Real>* controller = manager.createController(
        manager.getFrameTimeSource(), ControllerValueRealPtr(new NullControllerValueReal), function);
    track->setController(controller);
    return controller;
}
} // namespace

Controller<Real>* createSphereCurveTrack(ControllerManager& manager, const Vector3& start, const Vector3& centre,
                                         float radius, const ControllerValueRealPtr& thetaSpeed,
                                         const ControllerValueRealPtr& phiSpeed, const PointInCurveValuePtr& output)
{
    float theta = 0.0f, phi = 0.0f;
    if (!SphereCurveTrackCalulator::anglesOf(start, centre, radius, theta, phi))
        return nullptr;
    return createSphereCurveTrack(manager, centre, radius, theta, phi, thetaSpeed, phiSpeed, output);
}

Controller<Real>* createSphereCurveTrack(ControllerManager& manager, const Vector3& centre, float radius, float theta,
                                         float phi, const ControllerValueRealPtr& thetaSpeed,
                                         const ControllerValueRealPtr& phiSpeed, const PointInCurveValuePtr& output)
{
    auto* track = new SphereCurveTrackCalulator;
    track->setSphere(centre, radius, theta, phi);
    track->setSpeeds(thetaSpeed, phiSpeed);
    track->setOutput(output);
    return registerTrack(manager, track);
}

Controller<Real>* createGradationCurveTrack(ControllerManager& manager, const PointInCurve& start,
                                            const PointInCurve& end, float speed, CurveTrackCallBack* listener,
                                            const PointInCurveValuePtr& output)
{
    auto* track = new GradationCurveTrackCalulator;
    track->setMove(start, end, speed);
    track->setOutput(output);
    track->setCallBack(listener);
    return registerTrack(manager, track);
}

Controller<Real>* createGeneralCurveTrack(ControllerManager& manager, const Vector3ValuePtr& velocity,
                                          const Vector3ValuePtr& acceleration, const Vector3& initialVelocity,
                                          const Vector3& start, const PointInCurveValuePtr& output)
{
    auto* track = new GeneralCurveTrackCalulator;
    track->setSources(velocity, acceleration);
    track->setStart(start, initialVelocity);
    track->setOutput(output);
    return registerTrack(manager, track);
}

Controller<Real>* createTracingCurveTrack(ControllerManager& manager, const Vector3ValuePtr& start,
                                          const Vector3ValuePtr& target, const ControllerValueRealPtr& speed,
                                          const PointInCurveValuePtr& output, CurveTrackCallBack* listener)
{
    auto* track = new TracingCurveTrackCalulator;
    track->setSources(start, target, speed);
    track->setOutput(output);
    track->setCallBack(listener);
    return registerTrack(manager, track);
}

Controller<Real>* createPathCurveTrack(ControllerManager& manager, const std::vector<Vector3>& path,
                                       const ControllerValueRealPtr& speed, const PointInCurveValuePtr& output,
                                       CurveTrackCallBack* listener)
{
    auto* track = new PathCurveTrackCalulator;
    track->setPath(path);
    track->setSpeed(speed);
    track->setOutput(output);
    track->setCallBack(listener);
    return registerTrack(manager, track);
}

Controller<Real>* createParbolaCurveTrackByVelocity(ControllerManager& manager, const Vector3& acceleration,
                                                    const Vector3& start, const Vector3& velocity,
                                                    const PointInCurveValuePtr& output)
{
    auto* track = new ParabolaCurveTrackCalulator;
    track->setFlight(start, velocity, acceleration);
    track->setOutput(output);
    return registerTrack(manager, track);
}

Controller<Real>* createParbolaCurveTrackByTime(ControllerManager& manager, const Vector3& acceleration,
                                                const Vector3& start, const Vector3& end, float duration,
                                                const PointInCurveValuePtr& output, CurveTrackCallBack* listener)
{
    auto* track = new ParabolaCurveTrackCalulator;
    const Vector3 half = acceleration * 0.5f;
    track->setFlight(start, (end - start) / duration - half * duration, acceleration);
    track->setEnd(duration, end);
    track->setOutput(output);
    track->setCallBack(listener);
    return registerTrack(manager, track);
}

Controller<Real>* createParbolaCurveTrack(ControllerManager& manager, bool downwardStart, bool risingArrival,
                                          const Vector3& start, const Vector3& end, float height,
                                          const Vector3& gravity, const PointInCurveValuePtr& output,
                                          CurveTrackCallBack* listener)
{
    const float duration =
        ParabolaCurveTrackCalulator::flightTimeByHeight(downwardStart, risingArrival, start, end, height, gravity);
    return createParbolaCurveTrackByTime(manager, gravity, start, end, duration, output, listener);
}

Controller<Real>* createParbolaCurveTrack(ControllerManager& manager, const Vector3& gravity, const Vector3& start,
                                          const Vector3& end, float angle, const PointInCurveValuePtr& output,
                                          CurveTrackCallBack* listener)
{
    const float duration = ParabolaCurveTrackCalulator::flightTimeByAngle(gravity, start, end, angle);
    return createParbolaCurveTrackByTime(manager, gravity, start, end, duration, output, listener);
}
} // namespace CurveTracks
} // namespace Ogre
