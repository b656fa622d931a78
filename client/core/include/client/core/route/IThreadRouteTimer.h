#pragma once
#include <cstdint>

// Callback of a thread route's interval timer, run on the route's thread.
class IThreadRouteTimer
{
public:
    virtual ~IThreadRouteTimer() = default;
    // -1 removes the timer; any other result keeps it running.
    virtual int onRouteTimer(std::int32_t id, std::uint32_t userValue) = 0;
};
