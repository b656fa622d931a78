#pragma once

class IBiologySystemCfg;

// The registry of the shared game tables.
class IConfigFileMgr
{
public:
    // The monster and creature tables.
    virtual IBiologySystemCfg* getBiologyTableCfg() = 0;

protected:
    ~IConfigFileMgr() = default;
};
