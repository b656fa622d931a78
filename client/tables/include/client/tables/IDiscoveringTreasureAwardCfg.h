#pragma once
#include <cstdint>

struct TreasureAwardRecord
{
    std::int32_t m_nLevel = 0;
    std::int32_t awardValues[10] = {};
};

class IDiscoveringTreasureAwardCfg
{
public:
    virtual const TreasureAwardRecord* findByLevel(std::int32_t level) = 0;

protected:
    ~IDiscoveringTreasureAwardCfg() = default;
};
