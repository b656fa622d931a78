#include "engine/render/hittest/ColourIdStamp.h"

#include <OgreRenderable.h>

#include <cmath>

namespace Ogre
{
namespace ColourIdStamp
{
void toColour(std::uint32_t colourId, float rgba[4])
{
    rgba[0] = float((colourId >> 16) & 0xFFu) / 255.0f;
    rgba[1] = float((colourId >> 8) & 0xFFu) / 255.0f;
    rgba[2] = float(colourId & 0xFFu) / 255.0f;
    rgba[3] = 1.0f;
}

void stamp(Renderable& renderable, std::uint32_t colourId)
{
    if (colourId == NONE)
    {
        clear(renderable);
        return;
    }
    float rgba[4];
    toColour(colourId, rgba);
    renderable.setCustomParameter(INDEX, Vector4(rgba[0], rgba[1], rgba[2], rgba[3]));
}

void clear(Renderable& renderable)
{
    if (renderable.hasCustomParameter(INDEX))
        renderable.removeCustomParameter(INDEX);
}

std::uint32_t read(const Renderable& renderable)
{
    if (!renderable.hasCustomParameter(INDEX))
        return NONE;
    const Vector4& colour = renderable.getCustomParameter(INDEX);
    auto channel = [](Real value) { return std::uint32_t(std::lround(value * 255.0f)) & 0xFFu; };
    return (channel(colour.x) << 16) | (channel(colour.y) << 8) | channel(colour.z);
}
} // namespace ColourIdStamp
} // namespace Ogre
