#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The player's team (system kind 4). Member states: 1 leader, 2 member, 3 absent.
class IEntityTeamSystem : public IEntitySystem
{
public:
    // The state stored for that member of the main player's team; 0 for a non-member.
    virtual std::int32_t getMemberState(std::int32_t playerId) = 0;

protected:
    ~IEntityTeamSystem() = default;
};
