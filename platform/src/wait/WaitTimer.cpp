#include "platform/wait/WaitTimer.h"

#include <sys/timerfd.h>

namespace Platform
{
namespace
{
timespec fromMs(int ms)
{
    timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    return ts;
}
} // namespace

WaitTimer::WaitTimer() : WaitHandle(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

bool WaitTimer::arm(int dueMs, int periodMs)
{
    if (fd() < 0 || dueMs < 0 || periodMs < 0)
        return false;
    itimerspec timing;
    timing.it_value = fromMs(dueMs);
    // A zero it_value would disarm: "at once" is the next nanosecond.
    if (dueMs == 0)
        timing.it_value.tv_nsec = 1;
    timing.it_interval = fromMs(periodMs);
    return ::timerfd_settime(fd(), 0, &timing, nullptr) == 0;
}

bool WaitTimer::disarm()
{
    itimerspec timing{};
    return fd() >= 0 && ::timerfd_settime(fd(), 0, &timing, nullptr) == 0;
}
} // namespace Platform
