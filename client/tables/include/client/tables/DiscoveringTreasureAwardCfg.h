#pragma once
#include "client/tables/IDiscoveringTreasureAwardCfg.h"

#include <map>

// Treasure awards by level; a repeated level is logged and the first row kept.
class DiscoveringTreasureAwardCfg : public IDiscoveringTreasureAwardCfg
{
public:
    const TreasureAwardRecord* findByLevel(std::int32_t level) override;
    bool create(const char* path);

private:
    std::map<std::int32_t, TreasureAwardRecord> m_awards;
};
