#include "client/skill/CommonSkillCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool CommonSkillCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "CommonSkillCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        CommonSkillRecord r;
        r.skillId = t.getInt(row, 0);
        r.level = t.getInt(row, 1);
        r.text = t.getString(row, 2);
        r.column3 = t.getInt(row, 3);
        r.column4 = t.getInt(row, 4);
        bool matched = false;
        for (auto& group : m_groups)
        {
            if (group.skillId != r.skillId)
                continue;
            group.records.push_back(r);
            if (r.level > group.maxLevel)
                group.maxLevel = r.level;
            matched = true;
        }
        if (!matched)
            m_groups.push_back(CommonSkillGroup{r.skillId, r.level, {r}});
    }
    return true;
}
