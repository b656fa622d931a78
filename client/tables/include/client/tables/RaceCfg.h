#pragma once
#include "client/tables/IRaceCfg.h"

// Reads "GameConfig/csv/Race.csv" by position; every row kept in file order.
class RaceCfg : public IRaceCfg
{
public:
    const RaceRecord* findRace(std::int32_t raceId) override;
    const std::vector<RaceRecord>& getAllRaces() override { return m_races; }
    bool create(const char* path);

private:
    std::vector<RaceRecord> m_races;
};
