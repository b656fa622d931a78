#pragma once
#include <cstdint>

// One monster of "GameConfig/csv/Biology/Monster.dbc". Only the fields the
// client core reads are declared so far; the monster table adds the others.
struct MonsterCfgRecord
{
    std::int32_t id = 0;
    // 1: a dying NPC of this monster is removed from the map shortly after.
    std::int32_t removeAfterDeath = 0;
};
