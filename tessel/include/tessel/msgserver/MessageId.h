#pragma once
#include <cstdint>

namespace Tessel
{
// The first two bytes of every message payload. Read as one little-endian
// 16-bit value it is moduleId + 256 * subId.
#pragma pack(push, 1)
struct MessageId
{
    std::uint8_t moduleId = 0;
    std::uint8_t subId = 0;

    static MessageId fromWord(std::uint16_t word)
    {
        MessageId id;
        id.moduleId = static_cast<std::uint8_t>(word & 0xFF);
        id.subId = static_cast<std::uint8_t>(word >> 8);
        return id;
    }
    std::uint16_t toWord() const { return static_cast<std::uint16_t>(moduleId | (subId << 8)); }
};
#pragma pack(pop)
static_assert(sizeof(MessageId) == 2, "message id is two bytes on the wire");
} // namespace Tessel
