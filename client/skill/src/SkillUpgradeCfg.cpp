#include "client/skill/SkillUpgradeCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const SkillUpgradeRecord* SkillUpgradeCfg::getSkillUpgradeCfgItem(std::int32_t skillId, std::int32_t level)
{
    auto it = m_items.find(skillUpgradeKey(skillId, level));
    return it == m_items.end() ? nullptr : &it->second;
}

bool SkillUpgradeCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "SkillUpgradeCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        SkillUpgradeRecord r;
        r.skillId = t.getInt(row, 0);
        r.level = t.getInt(row, 1);
        r.skillPointCost = t.getInt(row, 2);
        r.silverCost = t.getInt(row, 3);
        r.requiredLevel = t.getInt(row, 4);
        r.levelName = t.getString(row, 5);
        r.cfgSkillId = t.getInt(row, 6);
        r.column7 = t.getInt(row, 7);
        r.column8 = t.getInt(row, 8);
        m_items[skillUpgradeKey(r.skillId, r.level)] = r;
    }
    return true;
}
