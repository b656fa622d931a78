#include "engine/animation/curvetrack/PathCurveTrackCalulator.h"

namespace Ogre
{
void PathCurveTrackCalulator::setPath(const std::vector<Vector3>& path)
{
    mPath = path;
    mDistanceIndex.clear();
    float length = 0.0f;
    for (std::size_t i = 0; i < mPath.size(); ++i)
    {
        if (i > 0)
            length += mPath[i].distance(mPath[i - 1]);
        mDistanceIndex[length] = i;
    }
}

Real PathCurveTrackCalulator::calculate(Real frameTime)
{
    const float travelled = (mSpeed ? mSpeed->getValue() : 0.0f) * mElapsedTime;
    const auto next = mDistanceIndex.upper_bound(travelled);
    if (next == mDistanceIndex.end() || next == mDistanceIndex.begin())
    {
        // At the end of the path (or before its start: a negative distance has no place).
        if (next == mDistanceIndex.end())
            finished();
        return mElapsedTime;
    }
    const auto previous = std::prev(next);
    const Vector3& a = mPath[previous->second];
    const Vector3& b = mPath[next->second];
    const Vector3 direction = normalised(b - a);
    write(PointInCurve::PIC_POSITION | PointInCurve::PIC_TRAVEL_DIRECTION, a + direction * (travelled - previous->first),
          direction);
    mElapsedTime += frameTime;
    return mElapsedTime;
}
} // namespace Ogre
