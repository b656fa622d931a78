#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The team system of a player (system kind 4).
class IEntityTeamSystem : public IEntitySystem
{
public:
    // Not 0 when the entity of that handle is a member of the player's team.
    virtual std::int32_t findMember(std::int32_t handle) = 0;

protected:
    ~IEntityTeamSystem() = default;
};
