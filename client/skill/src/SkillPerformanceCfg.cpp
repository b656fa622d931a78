#include "client/skill/SkillPerformanceCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/string/StringUtil.h"

const SkillPerformanceRecord* SkillPerformanceCfg::getSkillPerformanceCfgItem(std::int32_t performanceId)
{
    auto it = m_records.find(performanceId);
    return it == m_records.end() ? nullptr : &it->second;
}

bool SkillPerformanceCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "SkillPerformanceCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        SkillPerformanceRecord r;
        r.performanceId = t.getInt(row, 0);
        r.headNameKind = t.getInt(row, 2);
        splitHashList(t.getString(row, 3), r.preActions);
        r.faceTarget = t.getInt(row, 4) != 0;
        r.moveType = t.getInt(row, 5);
        for (const auto& piece : splitCell(t.getString(row, 6), "#"))
            r.moveDistances.push_back(pieceFloat(piece));
        while (r.moveDistances.size() < 2)
            r.moveDistances.push_back(0.0f);
        splitHashList(t.getString(row, 7), r.moveActions);
        r.moveSpeed = t.getFloat(row, 8);
        splitHashList(t.getString(row, 9), r.attackActionPre);
        splitHashList(t.getString(row, 10), r.attackAction);
        splitHashList(t.getString(row, 11), r.attackActionFin);
        r.hitOnEffect = t.getInt(row, 12) == 1;
        parseAttackEffectString(t.getString(row, 13), r.attackActionPreEffect);
        parseAttackEffectString(t.getString(row, 14), r.attackActionEffect);
        parseAttackEffectString(t.getString(row, 15), r.attackActionFinEffect);
        r.moveBackType = t.getInt(row, 16);
        splitHashList(t.getString(row, 17), r.moveBackActions);
        r.moveBackSpeed = t.getFloat(row, 18);
        for (int i = 0; i < 9; ++i)
            splitTwoLists(t.getString(row, 19 + i), r.playerReactions[i].firstTexts, r.playerReactions[i].secondTexts);
        for (int i = 0; i < 9; ++i)
            splitTwoLists(t.getString(row, 28 + i), r.otherReactions[i].firstTexts, r.otherReactions[i].secondTexts);
        for (const auto& piece : splitCell(t.getString(row, 37), "#"))
            r.resultDelays.push_back(pieceInt(piece));
        m_records[r.performanceId] = std::move(r);
    }
    return true;
}

bool SkillPerformanceCfg::parseAttackEffectString(const std::string& text, std::vector<AttackEffectEntry>& out)
{
    static const char* const kPositions[] = {"AttackerPos", "ScreenCenterPos", "EnemyCenterPos", "FriendCenterPos",
                                             "EnemyFriendCenterPos"};
    for (const auto& entry : splitCell(text, ";"))
    {
        std::vector<Tessel::String> parts = splitCell(entry.str(), "#");
        if (parts.empty() || parts.size() > 2)
        {
            GLOBAL_LOG_E("SkillPerformanceCfg::parseAttackEffectString error");
            continue;
        }
        AttackEffectEntry e;
        e.name = parts[0];
        if (parts.size() == 2)
        {
            for (int i = 0; i < 5; ++i)
            {
                if (Tessel::StringUtil::compareNoCase(parts[1].c_str(), kPositions[i]) == 0)
                {
                    e.position = i;
                    break;
                }
            }
        }
        out.push_back(std::move(e));
    }
    return true;
}

void SkillPerformanceCfg::splitHashList(const std::string& text, std::vector<Tessel::String>& out)
{
    Tessel::splitString(text, "#", out);
}

void SkillPerformanceCfg::splitTwoLists(const std::string& text, std::vector<Tessel::String>& first,
                                        std::vector<Tessel::String>& second)
{
    std::vector<Tessel::String> halves = splitCell(text, ";");
    if (halves.size() == 1 || halves.size() == 2)
        splitHashList(halves[0].str(), first);
    if (halves.size() == 2)
        splitHashList(halves[1].str(), second);
}
