#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <map>

// A destination of the return-to-city window.
struct ReturnToCityRecord
{
    std::int32_t id = 0;
    std::int32_t openLevel = 0;
    Tessel::String name;
    std::int32_t mapPointId = 0;
};

class IReturnToCityCfg
{
public:
    using DestinationMap = std::map<std::int32_t, ReturnToCityRecord>;

    // Reads "GameConfig/csv/ReturnToCityOPenLevel.csv".
    virtual bool create() = 0;
    // False for an unknown destination; else whether the level reaches its opening level.
    virtual bool isOpen(std::int32_t level, std::int32_t id) = 0;
    virtual const DestinationMap* getDestinations() = 0;

protected:
    ~IReturnToCityCfg() = default;
};
