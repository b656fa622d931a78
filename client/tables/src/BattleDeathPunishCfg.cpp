#include "client/tables/BattleDeathPunishCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

DeathPunishValue BattleDeathPunishCfg::getPunish(std::int32_t key)
{
    auto it = m_values.find(key);
    return it == m_values.end() ? DeathPunishValue() : it->second;
}

bool BattleDeathPunishCfg::load()
{
    return loadFrom("GameConfig/csv/Item/BattleDeathPunish.csv");
}

bool BattleDeathPunishCfg::loadFrom(const char* path)
{
    TableReader t;
    // A failure is never reported silently: the reader names the missing file.
    if (!TABLE_OPEN_OR_LOG(t, path, "BattleDeathPunishCfg::load [%s]文件打开失败"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
        m_values[t.getInt(row, 0)] = DeathPunishValue{t.getInt(row, 1), t.getInt(row, 2)};
    return true;
}
