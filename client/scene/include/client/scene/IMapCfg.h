#pragma once
#include <cstdint>
#include <unordered_map>

struct MapInfo;

// The map table, by map id.
class IMapCfg
{
public:
    virtual const std::unordered_map<std::int32_t, MapInfo>& getMapTable() = 0;
    virtual const MapInfo* find(std::int32_t mapId) = 0;

protected:
    ~IMapCfg() = default;
};
