#include "client/living/EntityLifeStates.h"

#include <cmath>

namespace
{
// Screen points as the fly takes them; a value no int holds gives no fly.
bool toPixel(float value, std::int32_t& out)
{
    if (!(std::fabs(value) < 2147483647.0f))
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}
} // namespace

bool EntityLifeStates::hitFly(std::int32_t handle, float x1, float y1, float x2, float y2)
{
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    if (!toPixel(x1, a) || !toPixel(y1, b) || !toPixel(x2, c) || !toPixel(y2, d))
        return false;
    return m_fly.hitFly(handle, a, b, c, d);
}
