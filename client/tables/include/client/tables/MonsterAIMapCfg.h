#pragma once
#include "client/tables/IMonsterAIMapCfg.h"

#include <string>
#include <unordered_map>

// Reads "GameConfig/csv/Biology/AiSkillGroup.csv" and stores none of it, so
// every lookup answers null.
class MonsterAIMapCfg : public IMonsterAIMapCfg
{
public:
    const MonsterAIMapRecord* find(std::int32_t id) override;
    bool create() { return createFrom("GameConfig/csv/Biology/AiSkillGroup.csv"); }
    bool createFrom(const char* path);

private:
    std::unordered_map<std::int32_t, MonsterAIMapRecord> m_records;
};
