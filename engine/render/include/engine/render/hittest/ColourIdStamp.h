#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
class Renderable;

// The colour id a renderable is drawn in during a hit-test render. OGRE's Renderable has
// no field for it: it is kept as the renderable's custom parameter at INDEX, holding the
// id's colour (red = bits 16..23, green = 8..15, blue = 0..7, each / 255, alpha 1).
// A renderable without that parameter is not drawn in hit-test images. Shaders of the
// "ColourId" material scheme may read it through an ACT_CUSTOM constant at INDEX.
namespace ColourIdStamp
{
constexpr std::size_t INDEX = 0x436F6C49; // "ColI"
constexpr const char* const SCHEME_NAME = "ColourId";
// The name of the fragment-program constant a "ColourId" technique outputs.
constexpr const char* const CONSTANT_NAME = "ColourId";
constexpr std::uint32_t NONE = 0xFFFFFFFFu;

void stamp(Renderable& renderable, std::uint32_t colourId);
void clear(Renderable& renderable);
// NONE when the renderable carries no stamp.
std::uint32_t read(const Renderable& renderable);
// The id's colour as r, g, b, a floats.
void toColour(std::uint32_t colourId, float rgba[4]);
} // namespace ColourIdStamp
} // namespace Ogre
