#pragma once
#include <cstdint>

namespace Platform
{
// The kernel's id of the calling thread, as shown in log lines.
class ThreadId
{
public:
    static std::uint32_t current();
};
} // namespace Platform
