#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// Where the cast sequence places an attack effect group.
enum AttackEffectPosition : std::int32_t
{
    AttackerPos = 0,
    ScreenCenterPos = 1,
    EnemyCenterPos = 2,
    FriendCenterPos = 3,
    EnemyFriendCenterPos = 4,
};

struct AttackEffectEntry
{
    Tessel::String name;
    std::int32_t position = AttackerPos;
};

// A reaction cell: up to two "#"-lists separated by ";".
struct SkillReactionCell
{
    std::vector<Tessel::String> firstTexts;
    std::vector<Tessel::String> secondTexts;
};

// How one cast is shown, a row of "GameConfig/csv/SkillPerformance.csv".
struct SkillPerformanceRecord
{
    std::int32_t performanceId = 0;
    std::int32_t headNameKind = 0;
    std::vector<Tessel::String> preActions;
    bool faceTarget = false;
    std::int32_t moveType = 0;
    std::vector<float> moveDistances; // at least two values
    std::vector<Tessel::String> moveActions;
    float moveSpeed = 0.0f;
    std::vector<Tessel::String> attackActionPre;
    std::vector<Tessel::String> attackAction;
    std::vector<Tessel::String> attackActionFin;
    bool hitOnEffect = false;
    std::vector<AttackEffectEntry> attackActionPreEffect;
    std::vector<AttackEffectEntry> attackActionEffect;
    std::vector<AttackEffectEntry> attackActionFinEffect;
    std::int32_t moveBackType = 0;
    std::vector<Tessel::String> moveBackActions;
    float moveBackSpeed = 0.0f;
    SkillReactionCell playerReactions[9];
    SkillReactionCell otherReactions[9];
    std::vector<std::int32_t> resultDelays;
};

class ISkillPerformanceCfg
{
public:
    virtual const SkillPerformanceRecord* getSkillPerformanceCfgItem(std::int32_t performanceId) = 0;

protected:
    ~ISkillPerformanceCfg() = default;
};
