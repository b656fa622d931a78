#pragma once
#include "tessel/string/String.h"

#include <array>
#include <cstdint>

// One place of a line-up; row, column and server direction are 0-based in memory.
struct LineupPosition
{
    std::int32_t screenX = 0; // on the 1024 by 768 reference screen
    std::int32_t screenY = 0;
    std::int32_t facing = 0;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t serverDirection = 0;
};

// One side's arrangement: twelve places on two rows of the battle grid.
struct LineupRecord
{
    std::uint8_t id = 0;
    Tessel::String name;
    std::int32_t firstRow = 0;
    std::int32_t secondRow = 0;
    std::array<LineupPosition, 12> positions;
};

class ILineupCfg
{
public:
    virtual const LineupRecord* getLineup(std::int32_t id) = 0;
    // The first place on the 0-based row and column; null when none.
    virtual const LineupPosition* findPosition(std::int32_t id, std::int32_t row, std::int32_t column) = 0;
    // True when both exist and share no row.
    virtual bool rowsDisjoint(std::int32_t idA, std::int32_t idB) = 0;

protected:
    ~ILineupCfg() = default;
};
