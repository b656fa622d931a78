#pragma once
#include <cstdint>

class LineupCfg;

// A battle place in scene coordinates, with the facing the table gives it.
struct LineupScreenPos
{
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t direction = 1;
};

class ILineupMgr
{
public:
    // The place of the row and column of the line-up in the current resolution's table.
    virtual LineupScreenPos getLineupPos(std::int32_t lineupId, std::int32_t row, std::int32_t column) = 0;
    // The 1024 by 768 table.
    virtual LineupCfg& getLineupCfg() = 0;

protected:
    ~ILineupMgr() = default;
};
