#pragma once
#include <cstdint>

struct MonsterCfgRecord;

// The creature tables; monsters by monster id.
class IBiologySystemCfg
{
public:
    virtual const MonsterCfgRecord* findMonster(std::int32_t monsterId) = 0;

protected:
    ~IBiologySystemCfg() = default;
};
