#pragma once
#include "client/tables/IJijiRulvLingCfg.h"

#include <unordered_map>

class JijiRulvLingCfg : public IJijiRulvLingCfg
{
public:
    bool create() override;
    const BattleRangeRecord* findBattleRange(std::int32_t value) override;
    const JijiRewardRecord* findReward(std::int32_t id) override;
    bool createFrom(const char* battlePath, const char* rewardPath);

private:
    std::vector<BattleRangeRecord> m_ranges;
    std::unordered_map<std::int32_t, JijiRewardRecord> m_rewards;
};
