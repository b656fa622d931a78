#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct MapEntryPoint
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t direction = 0;
};

struct MapWeatherEntry
{
    std::int32_t weatherType = 0;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
};

struct MapTransPoint
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One row of the map table.
struct MapInfo
{
    std::int32_t mapType = 1;
    std::int32_t lsOnly = 0;
    std::int32_t emptyDestroyTime = -1;
    std::int32_t maxPlayers = -1;
    std::int32_t sceneSubsystem = 0;
    std::int32_t teamInstanceTime = 0;
    std::int32_t teamInstanceCount = 0;
    std::int32_t maxInstances = -1;
    std::int32_t mapId = 0;
    Tessel::String name;
    Tessel::String serverNavMesh;
    Tessel::String clientResource;
    MapEntryPoint lowEntry;
    MapEntryPoint highEntry;
    std::int32_t weatherInterval = 0;
    std::vector<MapWeatherEntry> weathers;
    bool crossLineTeleport = false;
    Tessel::String sceneEffect;
    bool ridingAllowed = false;
    Tessel::String sceneMusic;
    Tessel::String serverMapFolder;
    std::int32_t instanceMinTeam = 0;
    std::unordered_map<std::int32_t, MapTransPoint> transPoints;
    std::int32_t mapLevel = 0;
    bool newInstanceType = false;
};
