#pragma once
#include "client/scene/TeamQueryEntry.h"

#include <vector>

// The team window's team-query tabs.
class IMainPlayerTeamUI
{
public:
    // Copies the list, shows its first page and redraws the team tab.
    virtual void updateTeamQueryTeams(const std::vector<TeamQueryTeamEntry>& teams) = 0;
    // The same for the recruit tab.
    virtual void updateTeamQueryPlayers(const std::vector<TeamQueryPlayerEntry>& players) = 0;
    // Opens "TeamQuery" on its team tab.
    virtual void openTeamQuery() = 0;

protected:
    ~IMainPlayerTeamUI() = default;
};
