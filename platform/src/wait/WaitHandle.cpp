#include "platform/wait/WaitHandle.h"

#include <cstdint>
#include <unistd.h>

namespace Platform
{
WaitHandle::~WaitHandle()
{
    close();
}

void WaitHandle::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool WaitHandle::consume()
{
    std::uint64_t value = 0;
    return m_fd >= 0 && ::read(m_fd, &value, sizeof(value)) == sizeof(value);
}
} // namespace Platform
