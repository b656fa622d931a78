#pragma once
// The controller manager's makers of curve tracks: each registers a controller fed by
// the frame time whose function is the track and returns it.
#include "engine/animation/curvetrack/PointInCurve.h"

#include <vector>

namespace Ogre
{
class ControllerManager;

namespace CurveTracks
{
// Null, and nothing registered, when the start point lies off the sphere.
Controller<Real>* createSphereCurveTrack(ControllerManager& manager, const Vector3& start, const Vector3& centre,
                                         float radius, const ControllerValueRealPtr& thetaSpeed,
                                         const ControllerValueRealPtr& phiSpeed, const PointInCurveValuePtr& output);
Controller<Real>* createSphereCurveTrack(ControllerManager& manager, const Vector3& centre, float radius, float theta,
                                         float phi, const ControllerValueRealPtr& thetaSpeed,
                                         const ControllerValueRealPtr& phiSpeed, const PointInCurveValuePtr& output);
// Duration = distance between the poses / speed.
Controller<Real>* createGradationCurveTrack(ControllerManager& manager, const PointInCurve& start,
                                            const PointInCurve& end, float speed, CurveTrackCallBack* listener,
                                            const PointInCurveValuePtr& output);
Controller<Real>* createGeneralCurveTrack(ControllerManager& manager, const Vector3ValuePtr& velocity,
                                          const Vector3ValuePtr& acceleration, const Vector3& initialVelocity,
                                          const Vector3& start, const PointInCurveValuePtr& output);
Controller<Real>* createTracingCurveTrack(ControllerManager& manager, const Vector3ValuePtr& start,
                                          const Vector3ValuePtr& target, const ControllerValueRealPtr& speed,
                                          const PointInCurveValuePtr& output, CurveTrackCallBack* listener);
Controller<Real>* createPathCurveTrack(ControllerManager& manager, const std::vector<Vector3>& path,
                                       const ControllerValueRealPtr& speed, const PointInCurveValuePtr& output,
                                       CurveTrackCallBack* listener);
Controller<Real>* createParbolaCurveTrackByVelocity(ControllerManager& manager, const Vector3& acceleration,
                                                    const Vector3& start, const Vector3& velocity,
                                                    const PointInCurveValuePtr& output);
// V0 = (end - start) / T - G·T so that the flight lands on the end after T.
Controller<Real>* createParbolaCurveTrackByTime(ControllerManager& manager, const Vector3& acceleration,
                                                const Vector3& start, const Vector3& end, float duration,
                                                const PointInCurveValuePtr& output, CurveTrackCallBack* listener);
Controller<Real>* createParbolaCurveTrack(ControllerManager& manager, bool downwardStart, bool risingArrival,
                                          const Vector3& start, const Vector3& end, float height,
                                          const Vector3& gravity, const PointInCurveValuePtr& output,
                                          CurveTrackCallBack* listener);
Controller<Real>* createParbolaCurveTrack(ControllerManager& manager, const Vector3& gravity, const Vector3& start,
                                          const Vector3& end, float angle, const PointInCurveValuePtr& output,
                                          CurveTrackCallBack* listener);
} // namespace CurveTracks
} // namespace Ogre
