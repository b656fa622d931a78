#include "client/tables/JijiRulvLingCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
// "a#b"; another count leaves the pair at 0 and 0.
TableIntPair pairCell(const std::string& cell)
{
    std::vector<Tessel::String> p = splitCell(cell, "#");
    return p.size() == 2 ? TableIntPair{pieceInt(p[0]), pieceInt(p[1])} : TableIntPair{};
}
} // namespace

bool JijiRulvLingCfg::create()
{
    return createFrom("GameConfig/csv/JijiRuLvLingBattle.csv", "GameConfig/csv/JijiRuLvLingJiangLi.csv");
}

const BattleRangeRecord* JijiRulvLingCfg::findBattleRange(std::int32_t value)
{
    return ::findBattleRange(m_ranges, value);
}

const JijiRewardRecord* JijiRulvLingCfg::findReward(std::int32_t id)
{
    auto it = m_rewards.find(id);
    return it == m_rewards.end() ? nullptr : &it->second;
}

bool JijiRulvLingCfg::createFrom(const char* battlePath, const char* rewardPath)
{
    if (!readBattleRanges(battlePath, m_ranges))
    {
        GLOBAL_LOG_E("JijiRulvLingCfg::create 文件打开失败%s", battlePath);
        return false;
    }
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, rewardPath, "JijiRulvLingCfg::create 文件打开失败%s"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from the defaults: a bad pair cell does not take the row before's.
        JijiRewardRecord r;
        r.id = t.getInt(row, 0);
        for (int i = 0; i < 4; ++i)
        {
            r.firstPairs[i] = pairCell(t.getString(row, 1 + i));
            r.secondPairs[i] = pairCell(t.getString(row, 7 + i));
        }
        r.value5 = t.getInt(row, 5);
        r.value6 = t.getInt(row, 6);
        r.value11 = t.getInt(row, 11);
        r.value12 = t.getInt(row, 12);
        m_rewards[r.id] = r;
    }
    return true;
}
