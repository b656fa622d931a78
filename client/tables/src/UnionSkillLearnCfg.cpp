#include "client/tables/UnionSkillLearnCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool UnionSkillLearnCfg::create()
{
    // The folder is spelt "Uinon" in the client folder.
    return createFrom("GameConfig/csv/Uinon/UnionSkillLearn.csv");
}

bool UnionSkillLearnCfg::createFrom(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        // The text names the folder as "Union"; stored logs match it as it stands.
        GLOBAL_LOG_E("UnionSkillLearnCfg::create [GameConfig/csv/Union/UnionSkillLearn.csv]文件打开失败");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        UnionSkillLevelRecord r;
        r.skillId = t.getInt(row, 0);
        r.level = t.getInt(row, 1);
        r.levelText = t.getString(row, 2);
        r.value3 = t.getInt(row, 3);
        r.value4 = t.getInt(row, 4);
        r.value5 = t.getInt(row, 5);
        r.value6 = t.getInt(row, 6);
        bool matched = false;
        for (auto& group : m_groups)
        {
            if (group.skillId != r.skillId)
                continue;
            group.levels.push_back(r);
            if (r.level > group.maxLevel)
                group.maxLevel = r.level;
            matched = true;
        }
        if (!matched)
            m_groups.push_back(UnionSkillGroup{r.skillId, r.level, {r}});
    }
    return true;
}
