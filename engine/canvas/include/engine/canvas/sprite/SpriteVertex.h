#pragma once
#include <cstdint>

namespace Ogre
{
// One canvas vertex; the canvas renderer copies this layout into its vertex buffer.
struct SpriteVertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    // ARGB: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
    std::uint32_t colour = 0;
    float u = 0;
    float v = 0;
};
static_assert(sizeof(SpriteVertex) == 24, "the renderer's vertex layout is 24 bytes");
} // namespace Ogre
