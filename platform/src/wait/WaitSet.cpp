#include "platform/wait/WaitSet.h"

#include "platform/time/Clock.h"
#include "platform/wait/WaitHandle.h"

#include <cerrno>
#include <poll.h>
#include <vector>

namespace Platform
{
int WaitSet::waitAny(WaitHandle* const* handles, int count, int timeoutMs, int* errorCode)
{
    if (errorCode)
        *errorCode = 0;
    if (!handles || count <= 0)
    {
        if (errorCode)
            *errorCode = EINVAL;
        return Failed;
    }
    pollfd inlineFds[64];
    std::vector<pollfd> heapFds;
    pollfd* fds = inlineFds;
    if (count > 64)
    {
        heapFds.resize(count);
        fds = heapFds.data();
    }
    for (int i = 0; i < count; ++i)
    {
        fds[i].fd = handles[i] ? handles[i]->fd() : -1;
        fds[i].events = POLLIN;
        fds[i].revents = 0;
        if (fds[i].fd < 0)
        {
            if (errorCode)
                *errorCode = EBADF;
            return Failed;
        }
    }
    const std::uint64_t start = Clock::tickMs();
    for (;;)
    {
        int wait = timeoutMs;
        if (timeoutMs >= 0)
        {
            const std::uint64_t spent = Clock::tickMs() - start;
            wait = spent >= std::uint64_t(timeoutMs) ? 0 : int(timeoutMs - spent);
        }
        const int ready = ::poll(fds, nfds_t(count), wait);
        if (ready < 0)
        {
            if (errno == EINTR)
                continue;
            if (errorCode)
                *errorCode = errno;
            return Failed;
        }
        if (ready == 0)
            return Timeout;
        for (int i = 0; i < count; ++i)
        {
            if (fds[i].revents & POLLNVAL)
            {
                if (errorCode)
                    *errorCode = EBADF;
                return Failed;
            }
        }
        for (int i = 0; i < count; ++i)
        {
            // Another waiter may have taken the signal between poll and read.
            if ((fds[i].revents & POLLIN) && handles[i]->consume())
                return i;
        }
        if (timeoutMs == 0)
            return Timeout;
    }
}

bool WaitSet::tryWait(WaitHandle* handle)
{
    return handle && handle->isValid() && handle->consume();
}
} // namespace Platform
