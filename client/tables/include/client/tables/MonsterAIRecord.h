#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct AIPropertyCheck
{
    std::int32_t propertyKey = 0;
    std::int32_t mode = 0; // 1 per ten thousand, 2 a fixed value, 0 otherwise
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

struct AIAction
{
    std::int32_t kind = 0; // 0 cast a skill, 1 say a line, 2 replace the creature
    std::int32_t chance = 0;
    std::int32_t value = 0;
    Tessel::String text;
    std::int32_t groupIndex = 0;
};

struct AIIntPair
{
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// One rule of "GameConfig/csv/AI/AI.csv".
struct MonsterAIRecord
{
    std::int32_t aiId = 0;
    std::int32_t priority = 0;
    std::int32_t cooldown = 0;
    std::int32_t frontRowChance = 0;
    std::int32_t roundTime = 0;
    std::int32_t jointAttack = 0;
    std::vector<std::int32_t> roundRange;
    std::vector<std::int32_t> enemyCountRange;
    std::vector<AIIntPair> friendNpcs;
    std::vector<std::int32_t> friendCountRange;
    std::vector<std::int32_t> selfBuffTypes;
    std::vector<std::int32_t> selfBuffs;
    std::vector<std::int32_t> selfMissingBuffs;
    AIPropertyCheck selfPropertyCheck;
    std::int32_t selfAlive = 0;
    Tessel::String specialTrigger;
    std::int32_t relation = 0; // 0 enemy, 1 friend, 2 self
    std::vector<std::int32_t> targetBuffs;
    std::int32_t targetState = 0;
    std::vector<std::int32_t> biologyIds;
    AIPropertyCheck targetPropertyCheck;
    std::vector<std::int32_t> skills;
    Tessel::String specialTrigger2;
    std::unordered_map<std::int32_t, std::vector<AIAction>> actionGroups;
};

// One numbered set of four lines of "GameConfig/csv/AI/AISpeek.csv".
struct AISpeechRecord
{
    std::int32_t speechId = 0;
    Tessel::String texts[4];
};
