#pragma once
#include <cstdint>

// What the last server time query left: the registry's estimate of the server
// clock in seconds when it came, and a second value the query clears.
struct TimeSyncRecord
{
    std::int32_t seconds = 0;
    std::int32_t value = 0;
};
