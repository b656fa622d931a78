#include "engine/animation/curvetrack/GradationCurveTrackCalulator.h"

#include <OgreMath.h>
#include <OgreQuaternion.h>

#include <cmath>

namespace Ogre
{
namespace
{
constexpr float kTiny = 1.1920929e-7f;

void yawPitchOf(const Vector3& d, float& yaw, float& pitch)
{
    const float length = d.length();
    if (length <= kTiny)
    {
        yaw = pitch = 0.0f;
        return;
    }
    yaw = -std::atan2(d.z, d.x);
    pitch = std::acos(std::max(-1.0f, std::min(1.0f, -d.y / length))) - Math::HALF_PI;
}

// The facing convention: yaw about +Y, then pitch about +Z, turning +X.
Quaternion orientationOf(const Vector3& d)
{
    float yaw = 0.0f, pitch = 0.0f;
    yawPitchOf(d, yaw, pitch);
    return Quaternion(Radian(yaw), Vector3::UNIT_Y) * Quaternion(Radian(pitch), Vector3::UNIT_Z);
}
} // namespace

float GradationCurveTrackCalulator::ease(float u)
{
    return 0.5f + 0.5f * std::sin(Math::PI * (u - 0.5f));
}

void GradationCurveTrackCalulator::setMove(const PointInCurve& start, const PointInCurve& end, float speed)
{
    mStart = start;
    mEnd = end;
    mSpeed = speed;
    mDistance = (end.position - start.position).length();
    mDuration = mDistance / speed;
}

Real GradationCurveTrackCalulator::calculate(Real frameTime)
{
    mElapsedTime += frameTime;
    const float u = mElapsedTime / mDuration;
    if (!(u < 1.0f))
    {
        if (mOutput)
            mOutput->setValue(mEnd);
        if (mCallBack)
            mCallBack->onTrackFinished(mController);
        return mElapsedTime;
    }
    const float e = ease(u);
    PointInCurve point;
    point.flags = PointInCurve::PIC_POSITION | PointInCurve::PIC_FACING_DIRECTION;
    point.position = mStart.position + (mEnd.position - mStart.position) * e;
    const Quaternion blended =
        Quaternion::Slerp(e, orientationOf(mStart.direction), orientationOf(mEnd.direction), true);
    float yaw = 0.0f, pitch = 0.0f;
    yawPitchOf(blended * Vector3::UNIT_X, yaw, pitch);
    const float a = pitch + Math::HALF_PI;
    point.direction = Vector3(std::sin(a) * std::cos(yaw), -std::cos(a), -std::sin(a) * std::sin(yaw));
    if (mOutput)
        mOutput->setValue(point);
    return mElapsedTime;
}
} // namespace Ogre
