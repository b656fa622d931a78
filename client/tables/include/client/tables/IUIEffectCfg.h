#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <map>
#include <vector>

// An effect attached to a GUI window, shown or removed on GUI operations.
struct AutoEffectRecord
{
    std::int32_t orderId = 0;
    std::vector<std::int32_t> activateOps;
    Tessel::String activateParam;
    bool showOnActivate = false;
    bool replaceEffectOnActivate = false;
    std::vector<std::int32_t> hideOps;
    Tessel::String hideParam;
    bool invisibleOnHide = false;
    bool removeEffectOnHide = false;
    Tessel::String effectWindow;
    Tessel::String effectName;
    Tessel::String effectParam;
    std::int32_t activateCount = 0;
};

class IUIEffectCfg
{
public:
    // Reads "GameConfig/csv/Land/AutoEffect.csv".
    virtual bool load() = 0;
    virtual const std::map<std::int32_t, AutoEffectRecord>& getAllEffects() = 0;
    virtual const AutoEffectRecord* findEffect(std::int32_t orderId) = 0;

protected:
    ~IUIEffectCfg() = default;
};
