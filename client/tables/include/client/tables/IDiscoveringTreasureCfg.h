#pragma once
#include <cstdint>

// A treasure spot on a map.
struct TreasureSpotRecord
{
    std::int32_t m_nMapID = 0;
    bool column1IsZero = false;
    std::int32_t param2 = 0;
    std::int32_t posX = 0;
    std::int32_t posY = 0;
    std::int32_t param4 = 0;
    std::int32_t param7 = 0;
    std::int32_t param5 = 0;
    std::int32_t param6 = 0;
    std::int32_t param8 = 0;
};

class IDiscoveringTreasureCfg
{
public:
    // The first spot in file order whose column-1 flag equals the argument.
    virtual const TreasureSpotRecord* findFirstByFlag(bool column1IsZero) = 0;

protected:
    ~IDiscoveringTreasureCfg() = default;
};
