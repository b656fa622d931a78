#pragma once
#include <cstdint>

struct DeathPunishValue
{
    std::int32_t first = 0;
    std::int32_t second = 0;
};

class IBattleDeathPunishCfg
{
public:
    // A copy of the key's values; both 0 when the key is absent.
    virtual DeathPunishValue getPunish(std::int32_t key) = 0;

protected:
    ~IBattleDeathPunishCfg() = default;
};
