#include "engine/render/cursor/CursorTextureFrameControllerValue.h"

#include "engine/render/cursor/CursorManager.h"

#include <cmath>

namespace Ogre
{
Real CursorTextureFrameControllerValue::getValue() const
{
    const std::size_t count = mCursor.getFrames().size();
    return count ? Real(mCursor.getCurrentFrame()) / Real(count) : Real(0);
}

void CursorTextureFrameControllerValue::setValue(Real value)
{
    const std::size_t count = mCursor.getFrames().size();
    if (count == 0 || !std::isfinite(value))
        return;
    const double scaled = std::trunc(double(value) * double(count));
    double wrapped = std::fmod(scaled, double(count));
    if (wrapped < 0)
        wrapped += double(count);
    mCursor._setFrameFromController(std::uint32_t(wrapped));
}
} // namespace Ogre
