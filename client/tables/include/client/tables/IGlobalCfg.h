#pragma once

namespace Tessel
{
class CPropertySet;
}

// Game-wide tuning values by numbered key, from "GameConfig/csv/GlobalCfg.csv".
class IGlobalCfg
{
public:
    virtual ~IGlobalCfg() = default;
    virtual Tessel::CPropertySet& getProperties() = 0;
    virtual bool create(const char* path) = 0;
};
