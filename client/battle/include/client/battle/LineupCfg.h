#pragma once
#include "client/battle/ILineupCfg.h"

#include <map>
#include <string>

// One line-up table (one screen resolution).
class LineupCfg : public ILineupCfg
{
public:
    const LineupRecord* getLineup(std::int32_t id) override;
    const LineupPosition* findPosition(std::int32_t id, std::int32_t row, std::int32_t column) override;
    bool rowsDisjoint(std::int32_t idA, std::int32_t idB) override;

    // False for a null name or a file that does not open; bad rows are dropped.
    bool create(const char* path);
    // "x,y,facing,row,column,direction"; false with a log line when it is not one.
    static bool parasePos(const char* text, LineupPosition& position);

private:
    std::map<std::uint8_t, LineupRecord> m_lineups;
};
