#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// A battle random event.
struct RandomEventRecord
{
    std::int32_t id = 0;
    Tessel::String description;
    Tessel::String text2;
    std::vector<std::int32_t> list3;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
    std::uint8_t skillKind = 0;  // 1 career, 2 common, 3 weapon, 4 rage skill; 0 none
    std::uint8_t targetKind = 2; // 0 single, 1 area, 2 other
    std::int32_t value7 = 0;
    std::vector<std::int32_t> list9;
    std::vector<std::int32_t> list8;
    std::int32_t value10 = 0;
    std::int32_t value11 = 0;
    std::int32_t value12 = 0;
    std::int32_t value13 = 0;
    std::int32_t value14 = 0;
};

class IBattleSceneRandomEventCfg
{
public:
    virtual const RandomEventRecord* findById(std::int32_t id) = 0;

protected:
    ~IBattleSceneRandomEventCfg() = default;
};
