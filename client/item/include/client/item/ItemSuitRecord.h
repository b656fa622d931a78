#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// One property bonus of a suit.
struct SuitBonus
{
    std::int16_t propertyKey; // entity property key
    std::int32_t valueKind;   // 0 a fixed value ("定值"), 1 any other kind
    std::int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(SuitBonus) == 10, "a suit bonus is 10 bytes");

// One suit of the suit table: its bonuses at three and six pieces, and per career
// the weapon models worn instead of the normal weapon, for both suit levels. The
// item manager fills it; texts are GBK.
struct ItemSuitRecord
{
    static const int Slots = 16;

    std::int32_t suitId;  // left for the filler
    std::int32_t number;  // left for the filler
    Tessel::String suitName;
    std::vector<SuitBonus> firstLevelBonuses[Slots];
    Tessel::String firstLevelWeapons[Slots];
    std::vector<SuitBonus> secondLevelBonuses[Slots];
    Tessel::String secondLevelWeapons[Slots];
};
