#include "platform/wait/WaitEvent.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Platform
{
WaitEvent::WaitEvent() : WaitHandle(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

bool WaitEvent::set()
{
    const std::uint64_t one = 1;
    return fd() >= 0 && ::write(fd(), &one, sizeof(one)) == sizeof(one);
}
} // namespace Platform
