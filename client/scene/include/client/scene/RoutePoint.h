#pragma once
#include <cstdint>

// A cell of the scene grid: column x, row y.
struct RoutePoint
{
    std::int32_t x;
    std::int32_t y;

    bool operator==(const RoutePoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const RoutePoint& o) const { return !(*this == o); }
};
