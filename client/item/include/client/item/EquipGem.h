#pragma once
#include <cstdint>

// One socket of a piece of equipment (also the wire form).
#pragma pack(push, 1)
struct EquipGem
{
    std::uint32_t gemItemId; // 0 = empty socket
    std::uint16_t key1;
    std::uint16_t value1;
    std::uint16_t key2;
    std::uint16_t value2;
};
#pragma pack(pop)
static_assert(sizeof(EquipGem) == 12, "equipment gem entry is 12 bytes");
