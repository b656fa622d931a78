#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

// One server line of the game server.
struct LineRecord
{
    std::int32_t lineId = 0;
    std::int32_t pkEnvironment = 0; // 0 PVE, 1 PVP
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t expRatio = 0; // per ten thousand
    Tessel::String description;
    float expFactor = 0.0f; // expRatio / 10000
};

class ILineDataCfg
{
public:
    using LineMap = std::unordered_map<std::int32_t, LineRecord>;

    // Reads "GameConfig/csv/Line/Line.csv"; an open failure also goes to the
    // report file when one is given. False only when the file does not open.
    virtual bool create(std::FILE* report) = 0;
    virtual const LineRecord* findLine(std::int32_t lineId) = 0;
    virtual const LineMap* getLineMap() = 0;

protected:
    ~ILineDataCfg() = default;
};
