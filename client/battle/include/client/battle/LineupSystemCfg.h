#pragma once
#include "client/battle/ILineupSystemCfg.h"

#include <unordered_map>

// "GameConfig/csv/LineupSystem.csv"; the first row of an id wins.
class LineupSystemCfg : public ILineupSystemCfg
{
public:
    const LineupSystemInfo* find(std::int32_t id) override;
    bool create(const char* path);

private:
    std::unordered_map<std::int32_t, LineupSystemInfo> m_rows;
};
