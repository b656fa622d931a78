#pragma once
// Doubles of the services the tables ask the client core for.
#include "client/battle/EffectCfgRecord.h"
#include "client/battle/IEffectCfgParse.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"

#include <string>

// The map table over the maps a test puts in it.
struct FakeMapCfg : IMapCfg
{
    const std::unordered_map<std::int32_t, MapInfo>& getMapTable() override { return maps; }
    const MapInfo* find(std::int32_t mapId) override
    {
        auto it = maps.find(mapId);
        return it == maps.end() ? nullptr : &it->second;
    }
    void add(std::int32_t id, const char* folder)
    {
        maps[id].mapId = id;
        maps[id].serverMapFolder = folder;
    }
    std::unordered_map<std::int32_t, MapInfo> maps;
};

// Takes every text but "bad" as an effect of type 1.
struct FakeEffects : IEffectCfgParse
{
    bool parseEffectCfg(const char* text, EffectCfgRecord& out) override
    {
        out.type = 1;
        out.text = text;
        return std::string(text) != "bad";
    }
};
