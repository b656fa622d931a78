#pragma once
#include "tessel/string/String.h"

#include <cstdint>

// One numbered entry of a proficiency kind (1 to 4).
struct SkillProficientRecord
{
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t key = 0;
    std::int32_t skillId = 0;
    std::int32_t value = 0;
    Tessel::String text;
};

class ISkillProficientCfg
{
public:
    virtual const SkillProficientRecord* getSkillProficientCfgItem(std::int32_t id, std::int32_t kind) = 0;
    virtual const SkillProficientRecord* getSkillProficientCfgItemByKey(std::int32_t key, std::int32_t kind) = 0;
    // The largest id the last load read (0 when none); callers walk ids 0 to it.
    virtual std::int32_t getMaxId() = 0;

protected:
    ~ISkillProficientCfg() = default;
};
