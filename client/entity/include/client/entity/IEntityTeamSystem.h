#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The team system of a player (system kind 4).
class IEntityTeamSystem : public IEntitySystem
{
public:
    // Not 0 when the entity of that handle is a member of the player's team.
    virtual std::int32_t findMember(std::int32_t handle) = 0;
    // The state stored for that member of the main player's team (1 leader, 2 member,
    // 3 absent); 0 for a non-member.
    virtual std::int32_t getMemberState(std::int32_t playerId) = 0;

protected:
    ~IEntityTeamSystem() = default;
};
