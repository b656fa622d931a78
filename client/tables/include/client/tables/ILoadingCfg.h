#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// A loading-screen picture and its tips for one character level.
struct LoadingEntry
{
    std::int32_t level = 0;
    Tessel::String pictureName;
    std::vector<Tessel::String> tips;
};

class ILoadingCfg
{
public:
    // Reads "GameConfig/csv/Loading.csv"; false only when the file does not open.
    virtual bool create() = 0;
    // One of the level's entries drawn with rand; null when the level has none.
    virtual const LoadingEntry* pickEntry(std::int32_t level) = 0;

protected:
    ~ILoadingCfg() = default;
};
