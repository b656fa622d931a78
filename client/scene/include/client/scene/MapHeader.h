#pragma once
#include <cstdint>

// The first 12 bytes of a map archive, little-endian.
struct MapHeader
{
    std::uint32_t fileSize; // 12 + 4 x width x height
    std::uint32_t width;    // columns
    std::uint32_t height;   // rows
};
static_assert(sizeof(MapHeader) == 12, "map archive header layout");

// Widest and tallest map: cells go on the wire as int16 coordinates.
const std::uint32_t MapMaxSide = 65535;
