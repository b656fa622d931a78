#pragma once
#include <cstdint>

// A map cell.
struct EntityCellPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A point on the ground plane (x, z of the world as x, y).
struct EntityGroundPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// A point of the world: x and z span the ground, y is the height.
struct EntityWorldPoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
