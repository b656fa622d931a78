#pragma once
#include "client/tables/ILifeSkillExpCfg.h"

#include <unordered_map>

class LifeSkillExpCfg : public ILifeSkillExpCfg
{
public:
    const LifeSkillExpRecord* findExp(std::int32_t level) override;
    bool create(const char* path) override;

private:
    std::unordered_map<std::int32_t, LifeSkillExpRecord> m_levels;
};
