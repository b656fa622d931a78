#include "client/tables/DifferentWeaponCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

#include <cstring>

namespace
{
enum Kind
{
    None,
    RaceId,
    Idle,
    Attack,
    Weapon,
    Stand,
};

// How one column is read: its kind and, for the career columns, career and index.
struct ColumnRule
{
    Kind kind = None;
    std::int32_t career = 0;
    std::int32_t index = 0;
};

// A "<career name><kind>#<index>" header; false when it names no known career.
bool careerColumn(const char* header, const char* const (&names)[4], ColumnRule& rule)
{
    static const std::int32_t kCareers[] = {4, 1, 5, 8};
    std::vector<Tessel::String> pieces = splitCell(header, "#");
    if (pieces.size() != 2)
        return false;
    for (int i = 0; i < 4; ++i)
    {
        if (pieces[0].str() == names[i])
        {
            rule.career = kCareers[i];
            rule.index = pieceInt(pieces[1]);
            return true;
        }
    }
    return false;
}

ColumnRule ruleOf(const char* header)
{
    static const char* const kAttack[] = {"斗士攻击动作", "剑士攻击动作", "射手攻击动作", "精神攻击动作"};
    static const char* const kWeapon[] = {"斗士武器", "剑士武器", "射手武器", "精神武器"};
    static const char* const kStand[] = {"斗士站立", "剑士站立", "射手站立", "精神站立"};
    ColumnRule rule;
    if (!header)
        return rule;
    if (Tessel::StringUtil::compareNoCase(header, "种族ID") == 0)
        rule.kind = RaceId;
    else if (Tessel::StringUtil::compareNoCase(header, "休闲动作") == 0)
        rule.kind = Idle;
    else if (std::strstr(header, "攻击动作#"))
        rule.kind = careerColumn(header, kAttack, rule) ? Attack : None;
    else if (std::strstr(header, "武器#"))
        rule.kind = careerColumn(header, kWeapon, rule) ? Weapon : None;
    else if (std::strstr(header, "站立#"))
        rule.kind = careerColumn(header, kStand, rule) ? Stand : None;
    return rule;
}
} // namespace

bool DifferentWeaponCfg::LoadCfg()
{
    return loadFrom("GameConfig/csv/Land/WeaponInfoWhenCreate.csv");
}

const RaceWeaponRecord* DifferentWeaponCfg::findRace(std::int32_t raceId)
{
    auto it = m_races.find(raceId);
    return it == m_races.end() ? nullptr : &it->second;
}

bool DifferentWeaponCfg::loadFrom(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "DifferentWeaponCfg::LoadCfg %s open failed"))
        return false;
    m_races.clear();
    // Headers are read once; rows then go by column index.
    std::vector<ColumnRule> rules;
    for (int col = 0; col < t.columnCount(); ++col)
        rules.push_back(ruleOf(t.columnName(col)));
    for (int row = 0; row < t.rowCount(); ++row)
    {
        RaceWeaponRecord r;
        for (int col = 0; col < static_cast<int>(rules.size()); ++col)
        {
            const ColumnRule& rule = rules[col];
            switch (rule.kind)
            {
            case RaceId:
                r.raceId = t.getInt(row, col);
                break;
            case Idle:
                r.idleAction = t.getString(row, col);
                break;
            case Attack:
                r.attackActions[rule.career].emplace(rule.index, t.getString(row, col));
                break;
            case Weapon:
                r.weapons[rule.career].emplace(rule.index, t.getString(row, col));
                break;
            case Stand:
                r.standActions[rule.career].emplace(rule.index, splitCell(t.getString(row, col), "#"));
                break;
            case None:
                break;
            }
        }
        m_races.emplace(r.raceId, std::move(r));
    }
    return true;
}
