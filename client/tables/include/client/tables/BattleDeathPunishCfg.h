#pragma once
#include "client/tables/IBattleDeathPunishCfg.h"

#include <unordered_map>

// Reads "GameConfig/csv/Item/BattleDeathPunish.csv": key and two values.
class BattleDeathPunishCfg : public IBattleDeathPunishCfg
{
public:
    DeathPunishValue getPunish(std::int32_t key) override;
    bool load();
    bool loadFrom(const char* path);

private:
    std::unordered_map<std::int32_t, DeathPunishValue> m_values;
};
