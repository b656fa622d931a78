#pragma once
#include <cstdint>

// The change-of-line record: copied from the server's order to change line
// and sent on by the character page.
#pragma pack(push, 1)
struct LaunchInfo
{
    std::uint32_t value1 = 0;
    std::uint32_t value2 = 0;
    std::uint16_t value3 = 0;
};
#pragma pack(pop)
static_assert(sizeof(LaunchInfo) == 10, "change-of-line record is 10 bytes");
