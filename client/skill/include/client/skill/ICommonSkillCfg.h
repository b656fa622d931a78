#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <list>

// One level of a common skill, a row of "GameConfig/csv/CommonSkill.csv".
struct CommonSkillRecord
{
    std::int32_t skillId = 0;
    std::int32_t level = 0;
    Tessel::String text;
    std::int32_t column3 = 0;
    std::int32_t column4 = 0;
};

// The rows of one skill in file order and the largest level among them.
struct CommonSkillGroup
{
    std::int32_t skillId = 0;
    std::int32_t maxLevel = 0;
    std::list<CommonSkillRecord> records;
};

class ICommonSkillCfg
{
public:
    virtual bool create(const char* path) = 0;
    // Groups in the order their skill ids first appear in the file.
    virtual const std::list<CommonSkillGroup>& getGroups() = 0;

protected:
    ~ICommonSkillCfg() = default;
};
