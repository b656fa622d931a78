#pragma once
#include "client/battle/EffectCfgRecord.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

struct LogicObjPropertyCondition
{
    std::int32_t propertyKey = 0;
    std::int32_t valueKind = 0; // 0 an integer, 1 per ten thousand
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

struct LogicObjIdPair
{
    std::int32_t id = 0;
    std::int32_t value = 0;
};

struct LogicObjMissionEntry
{
    std::int32_t missionId = 0;
    std::int32_t value = 0;
    std::int32_t state = 0; // 0 to 3
};

// One kind of logic object of "GameConfig/csv/LogicObj/LogicObj.csv". An
// object on cell (x, y) blocks the columns x - blockXMinus to
// x + blockXPlus - 1 and the rows y - blockYMinus to y + blockYPlus - 1.
struct LogicObjRecord
{
    std::int32_t id = 0;
    Tessel::String name;
    std::int32_t modelId = 0;
    float modelScale = 0.0f;
    std::int32_t blockXMinus = 0;
    std::int32_t blockXPlus = 0;
    std::int32_t blockYPlus = 0;
    std::int32_t blockYMinus = 0;
    std::int32_t responseOperation = 0;
    Tessel::String description;
    Tessel::String objectType;
    Tessel::String promptEffect;
    std::int32_t cooldown = 0;
    std::int32_t lifetime = 0;
    std::int32_t activationResultEvent = 0;
    bool operable = false;
    bool showInfo = false;
    bool showName = false;
    bool blocksPathFinding = false;
    bool showShadow = false;
    bool hasCondition = false;
    std::int32_t bagSpace = 0;
    std::int32_t operatingRange = 0;
    std::int32_t operationMode = 0; // 0 operated through the progress bar, 1 not
    std::int32_t deletionMode = 0;
    Tessel::String interactionIcon;
    std::vector<LogicObjPropertyCondition> propertyConditions;
    std::int32_t levelLimit = 0;
    std::int32_t sexLimit = 0;
    std::int32_t careerLimit = 0;
    std::int32_t lifeStateLimit = 0;
    std::vector<std::int32_t> requiredBuffs;
    std::vector<std::int32_t> forbiddenBuffs;
    std::vector<LogicObjIdPair> skillConditions;
    std::vector<LogicObjIdPair> carriedItemConditions;
    std::vector<LogicObjMissionEntry> missionConditions;
    Tessel::String specialCondition;
    std::vector<LogicObjIdPair> deleteItems;
    std::vector<LogicObjIdPair> gainItems;
    std::vector<std::int32_t> addBuffs;
    std::vector<std::int32_t> removeBuffs;
    std::int32_t npcCreateEvent = 0;
    std::int32_t npcDeleteEvent = 0;
    std::int32_t npcRefreshEvent = 0;
    std::int32_t npcStopRefreshEvent = 0;
    std::int32_t logicObjCreateEvent = 0;
    std::int32_t logicObjDeleteEvent = 0;
    std::int32_t logicObjRefreshEvent = 0;
    std::int32_t logicObjStopRefreshEvent = 0;
    std::vector<LogicObjMissionEntry> completeMissionTargets;
    std::int32_t chatChannelText = 0;
    std::int32_t otherLogicObjResultEvent = 0;
    std::int32_t triggerResultEvent = 0;
    std::int32_t replaceModel = 0;
    std::int32_t popupUiValue = 0;
    Tessel::String popupUiName;
    Tessel::String playEffect;
    Tessel::String createEffect;
    Tessel::String playerAction;
    std::int32_t soundValue = 0;
    Tessel::String soundName;
    std::int32_t teleportValues[3] = {0, 0, 0};
    std::int32_t teleportDirection = 0;
    EffectCfgRecord effect1;
    EffectCfgRecord effect2;
};
