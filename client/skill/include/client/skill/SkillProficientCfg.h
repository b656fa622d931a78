#pragma once
#include "client/skill/ISkillProficientCfg.h"

#include <map>
#include <unordered_map>

// Reads "GameConfig/csv/SkillProficient.csv" by position, columns 0 to 5.
class SkillProficientCfg : public ISkillProficientCfg
{
public:
    const SkillProficientRecord* getSkillProficientCfgItem(std::int32_t id, std::int32_t kind) override;
    const SkillProficientRecord* getSkillProficientCfgItemByKey(std::int32_t key, std::int32_t kind) override;
    std::int32_t getMaxId() override { return m_maxId; }
    bool create(const char* path);

private:
    static const int KindCount = 4;
    std::unordered_map<std::int32_t, SkillProficientRecord> m_byId[KindCount];
    std::map<std::int32_t, SkillProficientRecord> m_byKey[KindCount];
    std::int32_t m_maxId = 0;
};
