#pragma once
#include "tessel/string/String.h"

#include <array>
#include <cstdint>

struct FormationPoint
{
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t value = 0;
};

// One formation a party can take into battle.
struct FormationInfo
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t kind = 0;
    std::int32_t isDefault = 0; // 1: the default of its kind
    std::int32_t minMembers = 0;
    std::int32_t int5 = 0;
    Tessel::String lineupEffect;
    std::array<FormationPoint, 6> points;
    Tessel::String description;
};

class IFormationCfg
{
public:
    virtual const FormationInfo* find(std::int32_t formationId) = 0;
    // The default formation of the kind; null when none.
    virtual const FormationInfo* findDefault(std::int32_t kind) = 0;

protected:
    ~IFormationCfg() = default;
};
