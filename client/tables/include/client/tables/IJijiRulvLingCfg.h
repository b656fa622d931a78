#pragma once
#include "client/tables/BattleRangeRecord.h"
#include "client/tables/TableIntPair.h"

#include <cstdint>

struct JijiRewardRecord
{
    std::int32_t id = 0;
    TableIntPair firstPairs[4];
    std::int32_t value5 = 0;
    std::int32_t value6 = 0;
    TableIntPair secondPairs[4];
    std::int32_t value11 = 0;
    std::int32_t value12 = 0;
};

class IJijiRulvLingCfg
{
public:
    // Reads the battle ranges, then the rewards.
    virtual bool create() = 0;
    virtual const BattleRangeRecord* findBattleRange(std::int32_t value) = 0;
    virtual const JijiRewardRecord* findReward(std::int32_t id) = 0;

protected:
    ~IJijiRulvLingCfg() = default;
};
