#pragma once
#include <cstdint>

// The experience of each of the four life skills at one level.
struct LifeSkillExpRecord
{
    std::int32_t level = 0;
    std::int32_t exp[4] = {};
};

class ILifeSkillExpCfg
{
public:
    virtual const LifeSkillExpRecord* findExp(std::int32_t level) = 0;
    virtual bool create(const char* path) = 0;

protected:
    ~ILifeSkillExpCfg() = default;
};
