#pragma once
#include <cstdint>

// A route the main player asked for, handed to the path worker.
struct PathRequest
{
    std::uint32_t sceneId = 0; // the main player's scene when asked
    std::int32_t fromX = 0;
    std::int32_t fromY = 0;
    std::int32_t toX = 0;
    std::int32_t toY = 0;
    std::uint8_t flag = 0;       // passed through into the route message
    std::int32_t firstPoint = 0; // first route point to report
};
