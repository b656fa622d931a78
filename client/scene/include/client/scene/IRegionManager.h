#pragma once
#include "client/scene/TeamQueryEntry.h"

#include <cstdint>
#include <vector>

class IRegionData;

// The region table and the two result lists of team queries.
class IRegionManager
{
public:
    // Null when the id is not in the table.
    virtual IRegionData* getRegion(std::int32_t regionId) = 0;
    virtual void clearTeamList(bool openWindow) = 0;
    virtual void appendTeamList(const std::vector<TeamQueryTeamEntry>& entries) = 0;
    // Appends, then hands the whole list to the player-team window.
    virtual void appendTeamListAndShow(const std::vector<TeamQueryTeamEntry>& entries) = 0;
    virtual void clearPlayerList() = 0;
    virtual void appendPlayerList(const std::vector<TeamQueryPlayerEntry>& entries) = 0;
    virtual void appendPlayerListAndShow(const std::vector<TeamQueryPlayerEntry>& entries) = 0;

protected:
    ~IRegionManager() = default;
};
