#pragma once
#include <cstdint>

// One piece of a split message on the wire (4018 bytes, little-endian).
#pragma pack(push, 1)
struct ST_MSG_SplitPack
{
    std::uint16_t messageId; // low 16 bits of the splitter's message id
    std::uint64_t serial;    // serial number of the split message
    std::uint16_t index;     // 0-based
    std::uint16_t count;     // total / 4000 + 1
    std::uint32_t total;     // message length in bytes
    std::uint8_t data[4000]; // bytes index * 4000 onward, at most 4000
};
#pragma pack(pop)
static_assert(sizeof(ST_MSG_SplitPack) == 4018, "a split piece is 4018 bytes");
