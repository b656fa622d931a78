#pragma once
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/String.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// An NPC of a battle scene: an id range and its place (formation id * 100 + slot 0..11).
struct BattleSceneNpcSlot
{
    std::int32_t lowNpcId = 0;
    std::int32_t highNpcId = 0;
    std::int32_t position = 0;
};

// A way the battle ends: kind 0 kill, 1 capture, 2 escape, -1 an unknown word.
struct BattleSceneCondition
{
    std::int32_t kind = -1;
    std::vector<std::int32_t> values;
};

struct FriendlyNpcEntry
{
    std::int32_t npcId = 0;
    std::int32_t prop = 0;
};

struct BattleSceneIntGroup
{
    std::int32_t head = 0;
    std::vector<std::int32_t> values;
};

// One row of the battle-scene table; fields named after their column hold what was read.
struct BattleSceneInfo
{
    std::int32_t id = 0;
    Tessel::String text1;
    Tessel::String sceneFile;
    Tessel::String text3;
    std::vector<Tessel::String> texts4;
    std::vector<Tessel::String> textsA;
    std::vector<Tessel::String> textsB;
    std::int32_t int22 = 0;
    bool flag6 = false;
    std::vector<std::int32_t> ints7;
    std::vector<BattleSceneNpcSlot> npcSlots;
    bool flag9 = false;
    std::vector<BattleSceneCondition> conditions;
    std::int32_t int11 = 0;
    std::int32_t pair12[2] = {0, 0};
    std::int32_t int13 = 0;
    std::int32_t sneakAttackChance = 0;
    std::int32_t sneakAttackedChance = 0;
    std::int32_t int15 = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> randomEvents;
    std::vector<std::int32_t> ints17;
    std::vector<EffectCfgRecord> effects18;
    bool flag19 = false;
    std::vector<EffectCfgRecord> effects20;
    bool flag21 = false;
    bool flag23 = false;
    std::unordered_map<std::int32_t, std::vector<FriendlyNpcEntry>> friendlyNpcs;
    std::int32_t int25 = 0;
    std::array<BattleSceneIntGroup, 5> groups26;
    std::array<std::vector<BattleSceneIntGroup>, 10> groupLists31;
    std::int32_t int41 = 0;
    std::int32_t int42 = 0;
    std::int32_t int43 = 0;
    std::vector<EffectCfgRecord> effects44;
    std::vector<EffectCfgRecord> effects45;
    std::array<std::int32_t, 18> ints46{};
};

// The battle-scene table, keyed by scene id.
class IBattleSceneCfg
{
public:
    // The scene, or null when the id is not in the table.
    virtual const BattleSceneInfo* find(std::int32_t sceneId) = 0;

protected:
    ~IBattleSceneCfg() = default;
};
