#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct SectSkillCost
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t kind = 0; // the row's cost kind
};

// One level of one branch of a sect's skills, a row of "GameConfig/csv/MenPaiSkill.csv".
struct SectSkillRecord
{
    std::int32_t sectId = 0;
    std::int32_t branch = 0;
    Tessel::String name;
    Tessel::String column3Text;
    Tessel::String column4Text;
    std::int32_t level = 0;
    std::int32_t costKind = 0;
    std::int32_t maxLevel = 0;
    std::int32_t column8 = 0;
    std::int32_t column10 = 0;
    std::int32_t column9 = 0;
    Tessel::String extraText; // not in the file
    std::vector<SectSkillCost> costs;
};

class IMenPaiSkill
{
public:
    virtual bool create(const char* path) = 0;
    virtual const SectSkillRecord* getSectSkillRecord(std::int32_t sectId, std::int32_t branch, std::int32_t level) = 0;

protected:
    ~IMenPaiSkill() = default;
};
