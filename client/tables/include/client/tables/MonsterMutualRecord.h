#pragma once
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct MutualCondition
{
    std::int32_t kind = 0;
    std::int32_t argA = 0;
    std::int32_t argB = 0;
    std::int32_t argC = 0;
};

struct MutualAction
{
    Tessel::String text;
    Tessel::String argument;
    std::int32_t kind = 0; // 1 accept a quest, 2 finish a quest, 3 open the interaction window
};

struct MutualEntry
{
    Tessel::String icon;
    Tessel::String title;
    std::vector<MutualCondition> conditions;
    std::vector<MutualAction> actions;
    std::vector<EffectCfgRecord> effects;
};

// One interaction id of "GameConfig/csv/Biology/MonsterMutual.csv".
struct MonsterMutualRecord
{
    static const int kEntries = 30;

    std::int32_t mutualId = 0;
    Tessel::String text1;
    Tessel::String text2;
    Tessel::String text3;
    MutualEntry entries[kEntries];
    bool flag4 = false;
    bool flag5 = false;
};
