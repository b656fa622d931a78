#pragma once
#include "platform/wait/WaitHandle.h"

namespace Platform
{
// A waitable periodic timer over timerfd (monotonic clock); each wait takes
// every expiry that has piled up.
class WaitTimer : public WaitHandle
{
public:
    WaitTimer();
    // First expiry after dueMs (0: at once), then every periodMs (0: once).
    bool arm(int dueMs, int periodMs);
    bool disarm();
};
} // namespace Platform
