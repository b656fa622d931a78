#pragma once
// A ballistic flight: P0 + V0·t + G·t² with G half the acceleration. Flown by time it
// lands on its end point and tells its listener from then on.
#include "engine/animation/curvetrack/CurveTrackController.h"

#include <limits>

namespace Ogre
{
class ParabolaCurveTrackCalulator : public CurveTrackController
{
public:
    static constexpr float kNone = std::numeric_limits<float>::max();

    void setFlight(const Vector3& start, const Vector3& velocity, const Vector3& acceleration)
    {
        mStart = start;
        mVelocity = velocity;
        mHalfAcceleration = acceleration * 0.5f;
    }
    // Flight time and landing point.
    void setEnd(float duration, const Vector3& end)
    {
        mDuration = duration;
        mEnd = end;
    }
    const Vector3& getInitialVelocity() const { return mVelocity; }
    Real calculate(Real frameTime) override;

    // The flight time to the end that rises to the height above the start, by the
    // flags: start falling toward a lower end, arrive rising at a higher end, else over
    // the apex. Raises InvalidParametersException when no flight reaches the end.
    static float flightTimeByHeight(bool downwardStart, bool risingArrival, const Vector3& start, const Vector3& end,
                                    float height, const Vector3& gravity);
    // The flight time for a projection angle in degrees; raises as above.
    static float flightTimeByAngle(const Vector3& gravity, const Vector3& start, const Vector3& end, float angle);

private:
    float mDuration = kNone;
    Vector3 mStart = Vector3::ZERO;
    Vector3 mVelocity = Vector3::ZERO;
    Vector3 mHalfAcceleration = Vector3::ZERO;
    Vector3 mEnd{kNone, kNone, kNone};
};
} // namespace Ogre
