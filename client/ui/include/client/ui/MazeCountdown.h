#pragma once
#include <cstdint>

// What the mini map shows of a maze: its name and the seconds it has left.
struct MazeCountdown
{
    const char* name = nullptr;
    std::int32_t seconds = 0;
};
