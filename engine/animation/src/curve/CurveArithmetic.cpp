#include "engine/animation/curve/CurveArithmetic.h"
#include "engine/animation/curve/CurveEvaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ogre
{
namespace CurveArithmetic
{
std::int32_t truncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^31 is exact in float; anything at or above it does not fit.
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::uint8_t truncateToByte(float value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(truncateToInt(value)) & 0xFFu);
}
} // namespace CurveArithmetic

float mapTrackTime(float t, float lastKeyTime, bool loop)
{
    if (!loop)
        return std::min(t, lastKeyTime);
    if (lastKeyTime > 0.0f)
    {
        const float k = std::trunc(t / lastKeyTime);
        if (k > 0.0f)
        {
            t -= lastKeyTime * (k - 1.0f);
            if (t > lastKeyTime)
                t -= lastKeyTime;
        }
    }
    return t;
}
} // namespace Ogre
