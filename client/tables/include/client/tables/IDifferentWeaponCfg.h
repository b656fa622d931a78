#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <map>
#include <vector>

// The weapons and actions the creation scene plays for each career of one race.
struct RaceWeaponRecord
{
    using TextByIndex = std::map<std::int32_t, Tessel::String>;
    using ListByIndex = std::map<std::int32_t, std::vector<Tessel::String>>;

    std::int32_t raceId = 0;
    std::map<std::int32_t, TextByIndex> weapons;       // career → index → weapon
    std::map<std::int32_t, TextByIndex> attackActions; // career → index → action
    std::map<std::int32_t, ListByIndex> standActions;  // career → index → actions
    Tessel::String idleAction;
};

class IDifferentWeaponCfg
{
public:
    // Reads "GameConfig/csv/Land/WeaponInfoWhenCreate.csv".
    virtual bool LoadCfg() = 0;
    virtual const RaceWeaponRecord* findRace(std::int32_t raceId) = 0;

protected:
    ~IDifferentWeaponCfg() = default;
};
