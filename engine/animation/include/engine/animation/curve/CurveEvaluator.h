#pragma once
// Evaluation of a keyed curve over a key list that someone else owns: the evaluation
// allocates nothing and keeps no state, so a list can be evaluated from anywhere.
#include "engine/animation/curve/CurveArithmetic.h"
#include "engine/animation/curve/InterpCurvePoint.h"

#include <cstddef>

namespace Ogre
{
// The curve's value at time t; the default only when there are no keys. Keys must be
// sorted by time.
template <class T>
T evalCurvePoints(const InterpCurvePoint<T>* points, std::size_t count, float t, const T& defaultValue)
{
    if (count == 0)
        return defaultValue;
    if (count == 1 || t <= points[0].time)
        return points[0].value;
    if (t >= points[count - 1].time)
        return points[count - 1].value;
    std::size_t i = 1;
    while (i < count && !(t < points[i].time))
        ++i;
    // Key times that are not numbers (or out of order) can leave no later key.
    if (i == count)
        return points[count - 1].value;
    const InterpCurvePoint<T>& from = points[i - 1];
    const InterpCurvePoint<T>& to = points[i];
    const float d = to.time - from.time;
    if (d <= 0.0f || from.mode == CPM_CONSTANT)
        return from.value;
    const float alpha = (t - from.time) / d;
    if (from.mode == CPM_LINEAR)
        return CurveArithmetic::Blend<T>::linear(from.value, to.value, alpha);
    return CurveArithmetic::Blend<T>::hermite(from.value, from.outTangent, to.value, to.inTangent, alpha);
}

// A track time mapped onto its keys, the last of which is at `lastKeyTime`: a looping
// track wraps (an exact multiple of the length maps to the last key, negative times are
// left alone), a non-looping one clamps at the last key.
float mapTrackTime(float t, float lastKeyTime, bool loop);
} // namespace Ogre
