#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// Two texts of one branch of a sect, a row of "GameConfig/csv/MenPaiSkillDes.csv".
struct SectDescriptionRecord
{
    std::int32_t sectId = 0;
    std::int32_t branch = 0;
    Tessel::String column2Text;
    Tessel::String description;
};

class IMenPaiDes
{
public:
    virtual bool create(const char* path) = 0;
    // The first matching row; an empty record when none matches.
    virtual SectDescriptionRecord getSectDescription(std::int32_t sectId, std::int32_t branch) = 0;

protected:
    ~IMenPaiDes() = default;
};
