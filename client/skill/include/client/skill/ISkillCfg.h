#pragma once
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct SkillIntPair
{
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// An entry "a#b" stored as {b, a}.
struct SkillShortPair
{
    std::int16_t second = 0;
    std::int16_t first = 0;
};

struct SkillChanceEntry
{
    std::int32_t chance = 0; // per ten thousand
    std::int32_t value = 0;
    std::int32_t kind = 0;
};

struct SkillValueTriple
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    float third = 0.0f;
};

struct SkillKindList
{
    std::int32_t kind = 0; // 0, 1 or 2
    std::vector<std::int32_t> values;
};

// One level of one skill, a row of "GameConfig/csv/Skill.dbc" (fields in column order).
struct SkillCfgRecord
{
    std::int32_t skillId = 0;
    Tessel::String name;
    Tessel::String icon;
    Tessel::String description;
    Tessel::String levelText;
    std::uint8_t autoBattleUsable = 0;
    std::int32_t column7 = 0;
    std::uint8_t moveKind = 0;
    std::int32_t classification = 0;
    std::int32_t level = 0;
    bool hitReactionFlag = false;
    std::uint8_t column11 = 0;
    bool isAreaSkill = false;
    Tessel::String displayTypeText;
    std::int32_t displayType = 0; // 0 melee, 1 ranged, 2 spell
    bool column14 = false;
    std::int32_t performanceIds[11] = {};
    std::uint8_t column26 = 0;
    Tessel::String column27;
    std::int32_t column28 = 0;
    std::uint8_t canCombo = 0;
    std::uint8_t kind = 0;
    std::uint8_t column31 = 0;
    std::int32_t column32 = 0;
    std::int32_t column33 = 0;
    std::uint8_t category = 0;
    std::int32_t column35 = 0;
    std::int32_t earthPoints = 0;
    std::int32_t waterPoints = 0;
    std::int32_t windPoints = 0;
    std::int32_t firePoints = 0;
    std::int32_t pointTotal = 0;
    std::int32_t spCostPercent = 0;
    float spCostPerLevel = 0.0f;
    std::int32_t hpCostPercent = 0;
    std::int32_t hpCost = 0;
    std::int32_t npCostPercent = 0;
    std::int32_t npCost = 0;
    std::vector<SkillIntPair> column44Pairs;
    std::int32_t hpUpperPercent = 0;
    std::int32_t hpLowerPercent = 0;
    std::uint8_t weaponKind = 0;
    std::uint8_t isActive = 0;
    std::uint8_t useScene = 0;
    std::uint8_t targetSide = 0;
    std::uint8_t targetLifeState = 0;
    std::uint8_t column52 = 0;
    std::uint8_t areaType = 0;
    std::uint8_t maxTargets = 0;
    std::uint8_t noTargetSelect = 0;
    std::uint8_t attackCountMin = 0;
    std::uint8_t attackCountMax = 0;
    std::uint8_t column57 = 0;
    std::vector<SkillShortPair> column58Pairs;
    std::int32_t column59 = 0;
    float column60 = 0.0f;
    std::int32_t baseDamageMin = 0;
    std::int32_t baseDamageMax = 0;
    std::int32_t breakDamageMin = 0;
    std::int32_t breakDamageMax = 0;
    std::int32_t healMin = 0;
    std::int32_t healMax = 0;
    std::int32_t spRecoverMin = 0;
    std::int32_t spRecoverMax = 0;
    bool column65 = false;
    std::vector<SkillChanceEntry> column66List;
    std::int32_t column67 = 0;
    float column68 = 0.0f;
    std::int32_t column69 = 0;
    std::int32_t column70 = 0;
    std::vector<EffectCfgRecord> effects;
    std::int32_t column76[5] = {};
    bool column81 = false;
    bool column82 = false;
    std::vector<std::int32_t> column83List;
    float column84 = 0.0f;
    std::int32_t column85 = 0;
    float column86 = 0.0f;
    std::vector<float> column87List;
    std::vector<SkillValueTriple> column88List;
    std::vector<SkillChanceEntry> column89List;
    std::vector<SkillKindList> column90List;
    std::vector<std::int32_t> column91List;
    std::int32_t column92 = 0;
    float column93 = 0.0f;
    std::uint8_t column94 = 0;
    std::vector<std::int32_t> column95List;
    std::uint8_t column96 = 0;
    std::vector<EffectCfgRecord> effects97;
    std::int32_t column98 = 0;
    std::vector<SkillChanceEntry> column99List;
    std::vector<SkillIntPair> column100Pairs;
    std::vector<SkillIntPair> column101Pairs;
    float column102 = 0.0f;
    std::int32_t column103 = 0;
    float column104 = 0.0f;
    std::vector<EffectCfgRecord> effects105;
    bool column107 = false;
    std::vector<std::int32_t> column108List;
    std::int32_t column109 = 0;
};

// The skill table by skill id.
class ISkillCfg
{
public:
    virtual const SkillCfgRecord* getSkillCfgItem(std::int32_t skillId) = 0;

protected:
    ~ISkillCfg() = default;
};
