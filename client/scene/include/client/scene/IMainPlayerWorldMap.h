#pragma once

// The world map window ("MMap").
class IMainPlayerWorldMap
{
public:
    // Alt went down or up: while "MMap" is shown the map redraws its Alt view.
    virtual void setAltDown(bool down) = 0;

protected:
    ~IMainPlayerWorldMap() = default;
};
