#pragma once
#include <cstdint>

// A row of the item table, as far as the client reads it so far; the item table
// brings the rest of its columns.
struct ItemCfgRecord
{
    std::int32_t itemId = 0;
    std::int32_t artModelId = 0; // key of the equipment-art table
    std::int32_t career = 0;     // 1..8, 0 any career
    std::int32_t suitId = 0;     // 0 none
};
