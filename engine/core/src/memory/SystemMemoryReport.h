#pragma once
#include <cstddef>
#include <string>

namespace Ogre
{
// The process and system memory figures written when the pooled allocator is refused
// pages, from /proc and the system information calls.
class SystemMemoryReport
{
public:
    // The out-of-memory text: request, page bytes, the process counters, the system's
    // memory status and information and the error code read before the queries.
    static std::string outOfMemoryText(std::size_t size, std::size_t bytes, int errorCode);
};
} // namespace Ogre
