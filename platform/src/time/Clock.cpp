#include "platform/time/Clock.h"

#include <chrono>

namespace Platform
{
std::uint64_t Clock::tickMs()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::int64_t Clock::epochMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::epochSeconds()
{
    return epochMs() / 1000;
}

LocalTime Clock::toLocal(std::int64_t ms)
{
    LocalTime out;
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    localtime_r(&secs, &out.tm);
    out.milliseconds = static_cast<int>(ms % 1000);
    return out;
}

LocalTime Clock::localNow()
{
    return toLocal(epochMs());
}
} // namespace Platform
