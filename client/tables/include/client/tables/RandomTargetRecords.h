#pragma once
#include <cstdint>
#include <vector>

// An entry of a weighted list: a weight (parts per ten thousand) and its ids.
struct WeightedIdList
{
    std::int32_t weight = 0;
    std::vector<std::int32_t> ids;
};

using IntList = std::vector<std::int32_t>;
using WeightedLists = std::vector<WeightedIdList>;

struct CareerRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t itemChance = 0;
    WeightedLists itemLists;
    std::int32_t chance29 = 0;
    WeightedLists lists29;
    std::int32_t chance31 = 0;
    IntList ids31;
    std::int32_t monsterChance = 0;
    IntList monsterIds;
    IntList monsterMapIds;
    std::int32_t chance33 = 0;
    std::vector<IntList> groups33;
    IntList groupMapIds33;
};

struct GhostKillRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    IntList monsterIds;
    IntList mapIds;
    std::int32_t set1Chance = 0;
};

struct TreasureRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    IntList ids31;
    IntList positions31;
    IntList ids32;
    IntList mapIds32;
    IntList ids32Second;
    IntList mapIds32Second;
    IntList ids32Third;
    IntList mapIds32Third;
};

struct RunExerciseRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t chance31 = 0;
    IntList ids31;
    IntList positions31;
    std::int32_t monsterChance = 0;
    IntList monsterIds;
    IntList monsterMapIds;
    std::int32_t itemChance = 0;
    WeightedLists itemLists;
    std::int32_t chance29 = 0;
    WeightedLists lists29;
    std::int32_t chance33 = 0;
    IntList ids33;
    IntList mapIds33;
};

struct ZhiYuanRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    IntList monsterIds;
    IntList mapIds;
};

struct BanPaiShangYeRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t itemChance = 0;
    WeightedLists itemLists;
    std::int32_t chance31 = 0;
    IntList ids31;
    std::int32_t monsterChance = 0;
    IntList monsterIds;
    IntList monsterMapIds;
};

struct BanPaiJianSheRandomTarget
{
    std::int32_t id = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t itemChance = 0;
    WeightedLists itemLists;
    std::int32_t chance29 = 0;
    WeightedLists lists29;
    std::int32_t monsterChance = 0;
    IntList monsterIds;
    IntList monsterMapIds;
};

// A point on a map at which drawn targets are placed.
struct RandomWorldPos
{
    std::int32_t id = 0;
    std::int32_t mapId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    std::uint8_t inSet1 = 0;
};

struct RandomMissionEntry
{
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t flag = 0;
};

// What makeRandomTarget draws.
struct RandomTargetResult
{
    std::int32_t targetType = 0;
    std::int32_t recordId = 0;
    std::int32_t targetId = 0;
    std::uint16_t position = 0;
};
