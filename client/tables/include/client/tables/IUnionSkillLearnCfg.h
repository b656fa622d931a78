#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct UnionSkillLevelRecord
{
    std::int32_t skillId = 0;
    std::int32_t level = 0;
    Tessel::String levelText;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
    std::int32_t value6 = 0;
};

// The rows of one union skill in file order and the highest level among them.
struct UnionSkillGroup
{
    std::int32_t skillId = 0;
    std::int32_t maxLevel = 0;
    std::vector<UnionSkillLevelRecord> levels;
};

class IUnionSkillLearnCfg
{
public:
    // Reads "GameConfig/csv/Uinon/UnionSkillLearn.csv".
    virtual bool create() = 0;
    virtual const std::vector<UnionSkillGroup>* getSkills() = 0;

protected:
    ~IUnionSkillLearnCfg() = default;
};
