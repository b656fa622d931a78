#pragma once
#include "client/skill/ISkillUpgradeCfg.h"

// Reads "GameConfig/csv/SkillUpgrade.csv" by position, columns 0 to 8.
class SkillUpgradeCfg : public ISkillUpgradeCfg
{
public:
    const SkillUpgradeRecord* getSkillUpgradeCfgItem(std::int32_t skillId, std::int32_t level) override;
    const ItemMap& getAllItems() override { return m_items; }
    bool create(const char* path);

private:
    ItemMap m_items;
};
