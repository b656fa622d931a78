#include "client/skill/MenPaiSkill.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool MenPaiSkill::create(const char* path)
{
    // The texts name the common-skill reader; stored logs match them as they stand.
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "CommonSkillCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        SectSkillRecord r;
        r.sectId = t.getInt(row, 0);
        r.branch = t.getInt(row, 1);
        r.name = t.getString(row, 2);
        r.column3Text = t.getString(row, 3);
        r.column4Text = t.getString(row, 4);
        r.level = t.getInt(row, 5);
        r.costKind = t.getInt(row, 6);
        r.maxLevel = t.getInt(row, 7);
        r.column8 = t.getInt(row, 8);
        r.column9 = t.getInt(row, 9);
        r.column10 = t.getInt(row, 10);
        for (int col = 11; col <= 13; ++col)
        {
            std::vector<Tessel::String> parts = splitCell(t.getString(row, col), "#");
            if (parts.size() == 2)
                r.costs.push_back(SectSkillCost{pieceInt(parts[0]), pieceInt(parts[1]), r.costKind});
        }
        m_sects[r.sectId][r.branch][r.level] = std::move(r);
    }
    return true;
}

const SectSkillRecord* MenPaiSkill::getSectSkillRecord(std::int32_t sectId, std::int32_t branch, std::int32_t level)
{
    auto sect = m_sects.find(sectId);
    if (sect == m_sects.end())
        return nullptr;
    auto br = sect->second.find(branch);
    if (br == sect->second.end())
        return nullptr;
    auto lv = br->second.find(level);
    return lv == br->second.end() ? nullptr : &lv->second;
}
