#pragma once
#include <cstdint>

namespace Platform
{
// Name resolution through the system resolver.
class HostLookup
{
public:
    // The first IPv4 address of `name`; false when it has none.
    static bool ipv4(const char* name, std::uint8_t out[4]);
};
} // namespace Platform
