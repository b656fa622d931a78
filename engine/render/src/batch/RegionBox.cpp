#include "engine/render/batch/RegionBox.h"

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
// Truncated toward zero, held inside [0, limit].
uint32 bound(float value, uint32 limit)
{
    if (!(value > 0.0f)) // NaN too
        return 0;
    if (value >= float(limit))
        return limit;
    return uint32(value);
}
} // namespace

bool regionBox(const AxisAlignedBox& texCoords, uint32 width, uint32 height, uint32 depth, Box& box)
{
    const Vector3& lo = texCoords.getMinimum();
    const Vector3& hi = texCoords.getMaximum();
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(lo[i]) || !std::isfinite(hi[i]))
            return false;
    const float w = float(width), h = float(height), d = float(depth);
    const uint32 left = bound(std::max(0.0f, w * lo.x - 1.0f), width);
    const uint32 top = bound(std::max(0.0f, h * lo.y - 1.0f), height);
    // A flat image's only slice also serves a region at w = 1.
    const uint32 front = bound(d * lo.z, depth > 0 ? depth - 1 : 0);
    const uint32 right = bound(std::min(w, std::ceil(w * hi.x) + 1.0f), width);
    const uint32 bottom = bound(std::min(h, std::ceil(h * hi.y) + 1.0f), height);
    const uint32 back = bound(d * hi.z + 1.0f, depth);
    if (left >= right || top >= bottom || front >= back)
        return false;
    box = Box(left, top, front, right, bottom, back);
    return true;
}
} // namespace Ogre
