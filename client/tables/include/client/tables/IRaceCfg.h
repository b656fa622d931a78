#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// One race and its pictures, a row of "GameConfig/csv/Race.csv".
struct RaceRecord
{
    std::int32_t raceId = 0;
    Tessel::String headImage;
    std::int32_t listGroup = 0; // which race list of the creation window (0 or 1)
    Tessel::String createHeadImage;
    Tessel::String column4Text;
    Tessel::String column5Text;
    Tessel::String column6Text;
    Tessel::String createPictureFile;
    Tessel::String propertyHeadFile;
};

class IRaceCfg
{
public:
    // The first record of that race; the table's first record when none
    // matches; null only when the table is empty.
    virtual const RaceRecord* findRace(std::int32_t raceId) = 0;
    virtual const std::vector<RaceRecord>& getAllRaces() = 0;

protected:
    ~IRaceCfg() = default;
};
