#include "client/tables/BattleSceneRandomEventCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

namespace
{
void intList(const std::string& cell, std::vector<std::int32_t>& out)
{
    for (const auto& piece : splitCell(cell, "#"))
        out.push_back(pieceInt(piece));
}
} // namespace

const RandomEventRecord* BattleSceneRandomEventCfg::findById(std::int32_t id)
{
    auto it = m_events.find(id);
    return it == m_events.end() ? nullptr : &it->second;
}

void BattleSceneRandomEventCfg::parseKinds(const std::string& cell, std::uint8_t& skillKind, std::uint8_t& targetKind)
{
    static const struct
    {
        const char* word;
        std::uint8_t kind;
    } kSkillWords[] = {{"职业技能", 1}, {"武器技能", 3}, {"怒气技能", 4}, {"通用技能", 2}};
    std::vector<Tessel::String> p = splitCell(cell, "#");
    skillKind = 0;
    targetKind = 2;
    if (!p.empty())
    {
        for (const auto& w : kSkillWords)
        {
            if (Tessel::StringUtil::compareNoCase(p[0].c_str(), w.word) == 0)
            {
                skillKind = w.kind;
                break;
            }
        }
    }
    if (p.size() >= 2)
    {
        if (Tessel::StringUtil::compareNoCase(p[1].c_str(), "单体") == 0)
            targetKind = 0;
        else if (Tessel::StringUtil::compareNoCase(p[1].c_str(), "范围") == 0)
            targetKind = 1;
    }
}

bool BattleSceneRandomEventCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "BattleSceneRandomEventCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        RandomEventRecord r;
        r.id = t.getInt(row, 0);
        r.description = t.getString(row, 1);
        r.text2 = t.getString(row, 2);
        intList(t.getString(row, 3), r.list3);
        r.value4 = t.getInt(row, 4);
        r.value5 = t.getInt(row, 5);
        parseKinds(t.getString(row, 6), r.skillKind, r.targetKind);
        r.value7 = t.getInt(row, 7);
        intList(t.getString(row, 8), r.list8);
        intList(t.getString(row, 9), r.list9);
        r.value10 = t.getInt(row, 10);
        r.value11 = t.getInt(row, 11);
        r.value12 = t.getInt(row, 12);
        r.value13 = t.getInt(row, 13);
        r.value14 = t.getInt(row, 14);
        m_events[r.id] = std::move(r);
    }
    return true;
}
