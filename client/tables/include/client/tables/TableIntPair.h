#pragma once
#include <cstdint>

// Two numbers of a list cell, as "a#b".
struct TableIntPair
{
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const TableIntPair& o) const { return first == o.first && second == o.second; }
};
