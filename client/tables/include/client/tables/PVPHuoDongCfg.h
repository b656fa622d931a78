#pragma once
#include "client/tables/IPVPHuoDongCfg.h"

#include <string>

// The PVP activity's one-row settings file and its award rows.
class PVPHuoDongCfg : public IPVPHuoDongCfg
{
public:
    const PvpActivityConfig& getConfig() override { return m_config; }
    const PvpAwardRow* findAward(std::int32_t value) override;
    bool load();
    void loadAwards();
    bool loadFrom(const char* settingsPath, const char* awardsPath);

private:
    void loadAwardsFrom(const char* path);

    PvpActivityConfig m_config;
};
