#pragma once
#include <cstdint>
#include <ctime>

namespace Platform
{
// Local calendar time with milliseconds.
struct LocalTime
{
    std::tm tm{};
    int milliseconds = 0;
};

// Millisecond clocks standing in for the tick count and the system time.
class Clock
{
public:
    // Monotonic milliseconds since an arbitrary start; never goes back.
    static std::uint64_t tickMs();
    // Wall-clock milliseconds since 1970.
    static std::int64_t epochMs();
    // Seconds since 1970.
    static std::int64_t epochSeconds();
    // The current local time with milliseconds.
    static LocalTime localNow();
    // A wall-clock instant in local time.
    static LocalTime toLocal(std::int64_t epochMs);
};
} // namespace Platform
