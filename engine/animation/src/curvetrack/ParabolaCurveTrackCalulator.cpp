#include "engine/animation/curvetrack/ParabolaCurveTrackCalulator.h"
#include "engine/core/exception/EngineException.h"

#include <OgreStringConverter.h>

#include <cmath>

namespace Ogre
{
namespace
{
std::string vectorText(const Vector3& v)
{
    return StringConverter::toString(v.x) + " " + StringConverter::toString(v.y) + " " + StringConverter::toString(v.z);
}

[[noreturn]] void impossible(const Vector3& start, const Vector3& end, const std::string& shape)
{
    ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                  "Impossible ParabolaCurveTrack with : startPoint = " + vectorText(start) + " endPoint: " +
                      vectorText(end) + shape,
                  "OgreControllerManager::createParbolaCurveTrack");
}
} // namespace

Real ParabolaCurveTrackCalulator::calculate(Real frameTime)
{
    const float t = mElapsedTime;
    Vector3 position = mStart + mVelocity * t + mHalfAcceleration * (t * t);
    const Vector3 direction = normalised(mVelocity + mHalfAcceleration * (2.0f * t));
    std::uint8_t flags = PointInCurve::PIC_POSITION | PointInCurve::PIC_TRAVEL_DIRECTION;
    const bool ended = mDuration <= t;
    const bool hasEnd = mEnd.x != kNone || mEnd.y != kNone || mEnd.z != kNone;
    if (mDuration != 0.0f && ended && hasEnd)
    {
        position = mEnd;
        flags = PointInCurve::PIC_POSITION;
    }
    write(flags, position, direction);
    if (ended)
        finished();
    mElapsedTime = t + frameTime;
    return mElapsedTime;
}

float ParabolaCurveTrackCalulator::flightTimeByHeight(bool downwardStart, bool risingArrival, const Vector3& start,
                                                      const Vector3& end, float height, const Vector3& gravity)
{
    const float dy = end.y - start.y;
    const float a = 2.0f * gravity.y * height;
    const float b = 2.0f * gravity.y * (dy - height);
    if (b < 0.0f)
        impossible(start, end, " height: " + StringConverter::toString(height) +
                                   " gravityAcceleration: " + vectorText(gravity));
    const bool down = gravity.y <= 0.0f;
    const float c = down ? -a : a;
    const float rootC = std::sqrt(c);
    const float rootB = std::sqrt(b);
    if (downwardStart && (down ? dy < 0.0f : dy > 0.0f))
        return (rootC - rootB) / gravity.y;
    if (risingArrival && (down ? dy > 0.0f : dy < 0.0f))
        return (rootB - rootC) / gravity.y;
    return (-rootC - rootB) / gravity.y;
}

float ParabolaCurveTrackCalulator::flightTimeByAngle(const Vector3& gravity, const Vector3& start, const Vector3& end,
                                                     float angle)
{
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float horizontalGravity = std::sqrt(gravity.x * gravity.x + gravity.z * gravity.z);
    const float f = 2.0f * (std::tan(angle * Math::PI / 180.0f) * distance - dy) / (horizontalGravity - gravity.y);
    if (f < 0.0f)
        impossible(start, end, " projectionAngle: " + StringConverter::toString(angle));
    return std::sqrt(f);
}
} // namespace Ogre
