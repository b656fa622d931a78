#pragma once

// The log-in scenes' UI animations, one player per row of the movement table.
// Not built yet: the registry hands out null until it lands.
class IUIAnimationCfgWorker
{
public:
    // Builds the players the first time, then restarts every one; true.
    virtual bool startAll() = 0;

protected:
    ~IUIAnimationCfgWorker() = default;
};
