#pragma once
#include "client/tables/IDifferentWeaponCfg.h"

// Header-name table by race: "种族ID", "休闲动作" and the "<career><kind>#<index>"
// columns of weapons, attack actions and standing actions.
class DifferentWeaponCfg : public IDifferentWeaponCfg
{
public:
    bool LoadCfg() override;
    const RaceWeaponRecord* findRace(std::int32_t raceId) override;
    bool loadFrom(const char* path);

private:
    std::map<std::int32_t, RaceWeaponRecord> m_races;
};
