#include "client/tables/DiscoveringTreasureAwardCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const TreasureAwardRecord* DiscoveringTreasureAwardCfg::findByLevel(std::int32_t level)
{
    auto it = m_awards.find(level);
    return it == m_awards.end() ? nullptr : &it->second;
}

bool DiscoveringTreasureAwardCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "DiscoveringTreasureAwardCfg::create [%s]文件打开失败"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        TreasureAwardRecord r;
        r.m_nLevel = t.getInt(row, 0);
        for (int i = 0; i < 10; ++i)
            r.awardValues[i] = t.getInt(row, 1 + i);
        if (!m_awards.emplace(r.m_nLevel, r).second)
            GLOBAL_LOG_E("DiscoveringTreasureAwardCfg::create m_nLevel:%d 重复", r.m_nLevel);
    }
    return true;
}
