#include "client/tables/UnionQiangDaoCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

bool UnionQiangDaoCfg::create()
{
    // The folder is spelt "Uinon" in the client folder.
    return createFrom("GameConfig/csv/Uinon/BanPaiQiangDaoBattle.csv", "GameConfig/csv/Uinon/BanPaiQiangDaoRefresh.csv");
}

const BattleRangeRecord* UnionQiangDaoCfg::findBattleRange(std::int32_t value)
{
    return ::findBattleRange(m_ranges, value);
}

bool UnionQiangDaoCfg::createFrom(const char* battlePath, const char* refreshPath)
{
    if (!readBattleRanges(battlePath, m_ranges))
    {
        GLOBAL_LOG_E("UnionQiangDaoCfg::create 文件打开失败%s", battlePath);
        return false;
    }
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, refreshPath, "JijiRulvLingCfg::create 文件打开失败%s"))
        return false;
    m_refresh.value0 = t.getInt(0, 0);
    for (const auto& piece : splitCell(t.getString(0, 2), "#"))
        m_refresh.values.push_back(pieceInt(piece));
    m_refresh.factor = t.getFloat(0, 3);
    return true;
}
