#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// A row of the line-up system table; ids and bytes keep the low 8 bits of their cells.
struct LineupSystemInfo
{
    std::uint8_t id = 0;
    Tessel::String text1;
    std::uint8_t byte2 = 0;
    std::int32_t int3 = 0;
    std::uint8_t byte4 = 0;
    std::uint8_t byte5 = 0;
    std::vector<std::int32_t> list6;
    std::vector<std::int32_t> list7;
    std::vector<std::int32_t> list8;
    std::vector<std::int32_t> list9;
    std::vector<std::int32_t> list10;
};

class ILineupSystemCfg
{
public:
    virtual const LineupSystemInfo* find(std::int32_t id) = 0;

protected:
    ~ILineupSystemCfg() = default;
};
