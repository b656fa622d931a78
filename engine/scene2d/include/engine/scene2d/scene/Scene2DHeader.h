#pragma once
#include <cstdint>

namespace Ogre
{
// The six words opening a 2D scene.
struct Scene2DHeader
{
    std::uint32_t width = 1;  // tiles across
    std::uint32_t height = 1; // tiles down
    float tileWidth = 512;    // pixels
    float tileHeight = 512;
    float cellWidth = 8;      // the coordinate system's projection
    float cellHeight = 16;
};
} // namespace Ogre
