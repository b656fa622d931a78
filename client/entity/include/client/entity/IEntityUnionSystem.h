#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The union system of a player (system kind 39): the player's union record.
class IEntityUnionSystem : public IEntitySystem
{
public:
    virtual void setUnionId(std::uint32_t low, std::uint32_t high) = 0;
    virtual void setUnionValue(std::uint16_t value) = 0;
    // At most 11 UTF-16 units; the system keeps its own terminated copy.
    virtual void setUnionName(const std::uint16_t* units, std::int32_t count) = 0;

protected:
    ~IEntityUnionSystem() = default;
};
