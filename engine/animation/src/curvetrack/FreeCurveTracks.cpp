#include "engine/animation/curvetrack/GeneralCurveTrackCalulator.h"
#include "engine/animation/curvetrack/SphereCurveTrackCalulator.h"
#include "engine/animation/curvetrack/TracingCurveTrackCalulator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Ogre
{
Real GeneralCurveTrackCalulator::calculate(Real frameTime)
{
    if (mAcceleration)
        mGatheredVelocity += mAcceleration->getValue() * frameTime;
    const Vector3 step = (mGatheredVelocity + (mVelocity ? mVelocity->getValue() : Vector3::ZERO)) * frameTime;
    mPosition += step;
    write(PointInCurve::PIC_POSITION | PointInCurve::PIC_TRAVEL_DIRECTION, mPosition, normalised(step));
    mElapsedTime += frameTime;
    return mElapsedTime;
}

Real TracingCurveTrackCalulator::calculate(Real frameTime)
{
    Vector3 current = Vector3::ZERO;
    if (!mStarted)
    {
        current = mStart ? mStart->getValue() : Vector3::ZERO;
        mStarted = true;
    }
    else if (mOutput)
        current = mOutput->getValue().position;
    const Vector3 target = mTarget ? mTarget->getValue() : current;
    const Vector3 direction = normalised(target - current);
    const Vector3 step = direction * (mSpeed ? mSpeed->getValue() : 0.0f) * frameTime;
    Vector3 next = current + step;
    const bool arrived = current.squaredDistance(target) <= step.squaredLength();
    if (arrived)
        next = target;
    write(PointInCurve::PIC_POSITION | PointInCurve::PIC_TRAVEL_DIRECTION, next, direction);
    if (arrived)
        finished();
    mElapsedTime += frameTime;
    return mElapsedTime;
}

bool SphereCurveTrackCalulator::anglesOf(const Vector3& point, const Vector3& centre, float radius, float& theta,
                                         float& phi)
{
    const Vector3 d = point - centre;
    if (!(radius > 0.0f) || std::abs(d.length() - radius) > 16.0f * FLT_EPSILON * radius)
        return false;
    phi = std::acos(std::clamp(d.y / radius, -1.0f, 1.0f));
    // The orbit's z runs against sin θ: the start point's own side of the centre.
    theta = std::atan2(-d.z, d.x);
    return true;
}

Real SphereCurveTrackCalulator::calculate(Real frameTime)
{
    mElapsedTime += frameTime;
    const float theta = (mThetaSpeed ? mThetaSpeed->getValue() : 0.0f) * mElapsedTime + mTheta;
    const float phi = (mPhiSpeed ? mPhiSpeed->getValue() : 0.0f) * mElapsedTime + mPhi;
    const Vector3 position(mCentre.x + mRadius * std::sin(phi) * std::cos(theta), mCentre.y + mRadius * std::cos(phi),
                           mCentre.z - mRadius * std::sin(phi) * std::sin(theta));
    write(PointInCurve::PIC_POSITION | PointInCurve::PIC_FACING_DIRECTION, position, mCentre - position);
    return mElapsedTime;
}
} // namespace Ogre
