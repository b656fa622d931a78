#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// What the character creation window shows for one career.
struct CareerCreateInfo
{
    std::int32_t careerId = 0;
    Tessel::String weaponIntro;
    Tessel::String careerIntro;
    Tessel::String careerIntro1;
    Tessel::String careerIntro2;
    std::int32_t showWeapon1 = 0;
    std::int32_t showWeapon2 = 0;
};

class ICareerInfoWhenCreateCfg
{
public:
    virtual const CareerCreateInfo* findCareer(std::int32_t careerId) = 0;
    // Reads "GameConfig/csv/Land/CareerInfoWhenLand.csv".
    virtual bool load() = 0;

protected:
    ~ICareerInfoWhenCreateCfg() = default;
};
