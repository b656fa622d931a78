#pragma once
#include "client/tables/IUIEffectCfg.h"

// Header-name table by entry number; a repeated entry keeps the first row.
class UIEffectCfg : public IUIEffectCfg
{
public:
    bool load() override;
    const std::map<std::int32_t, AutoEffectRecord>& getAllEffects() override { return m_effects; }
    const AutoEffectRecord* findEffect(std::int32_t orderId) override;
    bool loadFrom(const char* path);

private:
    std::map<std::int32_t, AutoEffectRecord> m_effects;
};
