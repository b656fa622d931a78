#pragma once
#include <cstdint>

// The first byte of every entity creation record, kept as property 2.
enum EntityCreateKind : std::int32_t
{
    EntityKindPlayer = 1,
    EntityKindNpc = 2,
    EntityKindPet = 3,
    EntityKindLogicObject = 4,
};
