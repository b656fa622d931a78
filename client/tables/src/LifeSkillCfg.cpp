#include "client/tables/LifeSkillCfg.h"

#include "client/tables/TableReader.h"

const LifeSkillRecord* LifeSkillCfg::findLifeSkill(std::int32_t id)
{
    auto it = m_skills.find(id);
    return it == m_skills.end() ? nullptr : &it->second;
}

bool LifeSkillCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "LifeSkillCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LifeSkillRecord r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.skillText = t.getString(row, 2);
        r.learnCost = t.getInt(row, 3);
        r.skillId = t.getInt(row, 4);
        m_skills[r.id] = std::move(r);
    }
    return true;
}
