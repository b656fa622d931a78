#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// One of the four life skills (ids 0 to 3).
struct LifeSkillRecord
{
    std::int32_t id = 0;
    Tessel::String name;
    Tessel::String skillText;
    std::int32_t learnCost = 0;
    std::int32_t skillId = 0; // battle-skill table id that gives the icon
};

class ILifeSkillCfg
{
public:
    virtual const LifeSkillRecord* findLifeSkill(std::int32_t id) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~ILifeSkillCfg() = default;
};
