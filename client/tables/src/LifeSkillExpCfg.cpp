#include "client/tables/LifeSkillExpCfg.h"

#include "client/tables/TableReader.h"

const LifeSkillExpRecord* LifeSkillExpCfg::findExp(std::int32_t level)
{
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}

bool LifeSkillExpCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "LifeSkillExpCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LifeSkillExpRecord r;
        r.level = t.getInt(row, 0);
        for (int k = 0; k < 4; ++k)
            r.exp[k] = t.getInt(row, k + 1);
        m_levels[r.level] = r;
    }
    return true;
}
