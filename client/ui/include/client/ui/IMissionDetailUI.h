#pragma once

// The mission detail window ("MissionDetail").
class IMissionDetailUI
{
public:
    // Refreshes the window's content from the main player's missions.
    virtual void onMainPlayerCreate() = 0;

protected:
    ~IMissionDetailUI() = default;
};
