#pragma once

namespace Platform
{
class WaitHandle;

// Waiting on several handles at once (poll).
class WaitSet
{
public:
    static constexpr int Timeout = -1;
    static constexpr int Failed = -2;

    // Index of the first signalled handle (its signal consumed), Timeout, or
    // Failed with the system error in *errorCode (an invalid handle fails the
    // wait). A negative timeoutMs waits without limit.
    static int waitAny(WaitHandle* const* handles, int count, int timeoutMs, int* errorCode = nullptr);
    // Whether the handle is signalled right now; takes the signal when it is.
    static bool tryWait(WaitHandle* handle);
};
} // namespace Platform
