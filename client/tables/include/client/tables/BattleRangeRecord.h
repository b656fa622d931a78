#pragma once
#include <cstdint>
#include <vector>

// A value range of an activity battle file ("min#max", both inclusive) and its values.
struct BattleRangeRecord
{
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    std::vector<std::int32_t> values;
};

// Appends the rows of a battle file; false when it does not open (the caller logs).
bool readBattleRanges(const char* path, std::vector<BattleRangeRecord>& out);
// The first range in file order that holds the value, or null.
const BattleRangeRecord* findBattleRange(const std::vector<BattleRangeRecord>& ranges, std::int32_t value);
