#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>

struct WorldMapRecord
{
    std::int32_t id = 0;
    Tessel::String text1;
    Tessel::String text2;
    Tessel::String text3;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
    std::int32_t value6 = 0;
    std::int32_t value7 = 0;
};

class IWorldMapCfg
{
public:
    using EntryMap = std::unordered_map<std::int32_t, WorldMapRecord>;

    virtual bool create(const char* path) = 0;
    virtual const WorldMapRecord* findEntry(std::int32_t id) = 0;
    virtual const EntryMap* getEntries() = 0;

protected:
    ~IWorldMapCfg() = default;
};
