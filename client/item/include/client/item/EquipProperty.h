#pragma once
#include <cstdint>

// One property entry of a piece of equipment (also the wire form).
#pragma pack(push, 1)
struct EquipProperty
{
    std::uint16_t propertyId; // entity property key; 0 = empty entry
    std::int32_t valueKind;
    std::int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(EquipProperty) == 10, "equipment property entry is 10 bytes");
