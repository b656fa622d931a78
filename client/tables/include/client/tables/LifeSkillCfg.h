#pragma once
#include "client/tables/ILifeSkillCfg.h"

#include <unordered_map>

// The life skills by id; a repeated id takes the later row.
class LifeSkillCfg : public ILifeSkillCfg
{
public:
    const LifeSkillRecord* findLifeSkill(std::int32_t id) override;
    bool create(const char* path) override;

private:
    std::unordered_map<std::int32_t, LifeSkillRecord> m_skills;
};
