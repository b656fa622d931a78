#include "client/skill/SkillAutoLearnCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/memory/PoolNew.h"

SkillAutoLearnCfg::~SkillAutoLearnCfg()
{
    for (auto& entry : m_lists)
        for (SkillAutoLearnCfgItem* item : entry.second)
            TESSEL_POOL_DESTROY(Tessel::GlobalData::getSharedPool(), item);
}

const ISkillAutoLearnCfg::ItemList* SkillAutoLearnCfg::getItems(std::int32_t career, std::int32_t level)
{
    auto it = m_lists.find(key(career, level));
    return it == m_lists.end() ? nullptr : &it->second;
}

void SkillAutoLearnCfg::getFollowUps(std::int32_t career, std::int32_t level, std::int32_t fromSkillId,
                                     std::int32_t fromSkillLevel, ItemList& out)
{
    const ItemList* items = getItems(career, level);
    if (!items)
        return;
    for (SkillAutoLearnCfgItem* item : *items)
        if (item->fromSkillId == fromSkillId && item->fromSkillLevel == fromSkillLevel)
            out.push_back(item);
}

bool SkillAutoLearnCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "SkillAutoLearnCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        const std::int32_t level = t.getInt(row, 0);
        for (int group = 0; group < 4; ++group)
        {
            const std::int32_t career = t.getInt(row, 1 + group * 2);
            const std::string& entries = t.getString(row, 2 + group * 2);
            if ((career != 1 && career != 4 && career != 5 && career != 8) || entries.empty())
                continue;
            for (const auto& entry : splitCell(entries, ";"))
            {
                std::vector<Tessel::String> p = splitCell(entry.str(), "#");
                if (p.size() != 2 && p.size() != 4)
                {
                    GLOBAL_LOG_E("SkillAutoLearnCfg::create [%s] level[%d] career[%d]，配置错误", path, level, career);
                    continue;
                }
                SkillAutoLearnCfgItem* item = TESSEL_POOL_CREATE(Tessel::GlobalData::getSharedPool(), SkillAutoLearnCfgItem);
                if (!item)
                {
                    GLOBAL_LOG_E("SkillAutoLearnCfg::create [%s] level[%d] career[%d] out of memory", path, level, career);
                    return false;
                }
                item->career = career;
                item->level = level;
                if (p.size() == 4)
                {
                    item->fromSkillId = pieceInt(p[0]);
                    item->fromSkillLevel = pieceInt(p[1]);
                }
                item->skillId = pieceInt(p[p.size() - 2]);
                item->skillLevel = pieceInt(p[p.size() - 1]);
                m_lists[key(career, level)].push_back(item);
            }
        }
    }
    return true;
}
