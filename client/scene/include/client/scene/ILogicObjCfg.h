#pragma once

// The interactive scene object table ("GameConfig/csv/LogicObj/LogicObj.csv").
// Only the place of its load-all operation is fixed here; the scene subsystem
// declares the rest with its reader.
class ILogicObjCfg
{
public:
    // Reads the table and its further steps; true whatever it read.
    virtual bool loadAll() = 0;

protected:
    ~ILogicObjCfg() = default;
};
