#pragma once
#include <cstdint>

struct MazeCountdown;

// The frame around the mini map.
class IMinMapPanel
{
public:
    // The region's name and area, as HTML.
    virtual void setTitle1(const char* html) = 0;
    virtual void setTitle2(const char* html) = 0;
    // Under 1 second hides the countdown.
    virtual bool showMazeCountdown(const MazeCountdown& countdown) = 0;
    virtual bool hideMazeTitle() = 0;
    // mapId null: the main player's current map.
    virtual bool showSeaTraffic(const std::int32_t* mapId) = 0;

protected:
    ~IMinMapPanel() = default;
};
