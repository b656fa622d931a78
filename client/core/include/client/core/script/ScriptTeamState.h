#pragma once
#include <cstdint>

// What the game-coin check reads of the main player's team system.
struct ScriptTeamState
{
    std::int32_t status = 0;      // the team system's status value
    bool leadsTeam = false;       // the main player is the team's first member
    std::int32_t memberCount = 0;
    std::int32_t readyCount = 0;  // members in member state 1 or 2
};
