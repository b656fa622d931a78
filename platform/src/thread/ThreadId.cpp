#include "platform/thread/ThreadId.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace Platform
{
std::uint32_t ThreadId::current()
{
    thread_local const std::uint32_t id = static_cast<std::uint32_t>(::syscall(SYS_gettid));
    return id;
}
} // namespace Platform
