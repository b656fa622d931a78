#pragma once

// The automatic UI effects, one unit per row of the effect table.
// Not built yet: the registry hands out null until it lands.
class IUIEffectMgr
{
public:
    // Builds the units the first time, then binds every one again; true.
    virtual bool init() = 0;

protected:
    ~IUIEffectMgr() = default;
};
