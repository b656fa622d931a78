#pragma once
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct MonsterModelEntry
{
    std::int32_t modelId = 0;
    float value = 0.0f;
};

struct MonsterIntPair
{
    std::int32_t first = 0;
    std::int32_t second = 0;
};

struct MonsterMoneyRange
{
    std::int32_t upper = 0;
    std::int32_t lower = 0;
};

struct MonsterWeight
{
    std::int32_t value = 0;
    std::int32_t weight = 100;
};

struct MonsterGroupEntry
{
    std::int32_t first = 0;
    std::vector<std::int32_t> rest;
};

struct MonsterTriple
{
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
};

// One monster of "GameConfig/csv/Biology/Monster.dbc", fields in record
// order (the column of each is given where it differs from the order).
struct MonsterCfgRecord
{
    std::int32_t id = 0;
    Tessel::String text1;
    Tessel::String text2; // the name over the creature's head
    std::int32_t mutualId = 0; // column 4: non-zero, the player can interact
    Tessel::String text3;      // column 3
    std::vector<MonsterModelEntry> models;
    std::int32_t value6 = 0;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
    std::int32_t kind9 = 0;
    std::vector<std::int32_t> list10;
    std::int32_t value11 = 0;
    std::int32_t kind12 = 0;
    std::int32_t pair13First = 0;
    std::int32_t pair13Second = 0;
    std::int32_t pair14First = 0;
    std::int32_t pair14Second = 0;
    std::int32_t unread176 = 0;
    std::vector<MonsterMoneyRange> moneyRange;
    std::int32_t fixed196 = 0;
    std::vector<std::int32_t> list17;
    std::vector<std::int32_t> list18;
    std::vector<std::int32_t> list19;
    std::vector<EffectCfgRecord> effects;
    std::int32_t hpMax = 0;
    std::int32_t hpMin = 0; // column 23
    std::int32_t hp = 0;    // column 22
    std::int32_t spMax = 0;
    std::int32_t sp = 0;
    std::int32_t damageMin = 0;
    std::int32_t damageMax = 0;
    std::int32_t value28 = 0;
    std::int32_t value29 = 0;
    std::int32_t value30 = 0;
    std::int32_t value31 = 0;
    std::int32_t value32 = 0;
    MonsterWeight weights33[4];
    std::int32_t armourBreakSecond = 0;
    std::int32_t armourBreakFirst = 0;
    std::int32_t value35 = 0;
    std::int32_t value36 = 0;
    std::int32_t value37 = 0;
    std::int32_t value38 = 0;
    std::int32_t value39 = 0;
    std::int32_t value40 = 0;
    std::int32_t value41 = 0;
    std::int32_t value42 = 0;
    std::int32_t value43 = 0;
    std::int32_t flag44 = 0;
    std::int32_t flag45 = 0;
    std::int32_t kind46 = 0;
    std::int32_t value47 = 0;
    std::int32_t value48 = 0;
    std::int32_t value49 = 0;
    std::int32_t value50 = 0;
    std::vector<MonsterIntPair> pairs51;
    std::vector<MonsterIntPair> pairs52;
    std::vector<MonsterIntPair> pairs53;
    std::vector<MonsterIntPair> pairs54;
    std::vector<MonsterIntPair> pairs55;
    std::vector<MonsterGroupEntry> groups56;
    std::vector<std::int32_t> list57;
    std::vector<std::int32_t> list58;
    std::int32_t value59 = 0;
    Tessel::String text60;
    std::int32_t cursorKind = 0;
    std::int32_t value62 = 0;
    std::int32_t pair16First = 0;
    std::int32_t pair16Second = 0;
    std::int32_t fixed596 = 0;
    std::int32_t value63 = 0;
    std::int32_t value64 = 0;
    std::int32_t value67 = 0;
    std::int32_t value66 = 0;
    std::vector<MonsterTriple> triples65;
    std::int32_t value68 = 0;
    float value69 = 0.0f;
    // 1: a dying NPC of this monster is removed from the map shortly after.
    // No column of the table fills it: it stays 0.
    std::int32_t removeAfterDeath = 0;
};
