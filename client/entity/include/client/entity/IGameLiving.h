#pragma once
#include <cstdint>

// The view of an entity on the map.
class IGameLiving
{
public:
    // yaw in radians
    virtual void setDirection(float yaw) = 0;
    // Places the view at the centre of the map cell.
    virtual void setPosition(std::int32_t cellX, std::int32_t cellY) = 0;
    virtual void setSelected(bool selected) = 0;

protected:
    ~IGameLiving() = default;
};
