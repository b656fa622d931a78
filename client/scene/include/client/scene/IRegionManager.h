#pragma once
#include "client/scene/TeamQueryEntry.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class IRegionData;

// A named place of a team-query scope and its maps.
struct RegionQueryPosition
{
    std::uint8_t index = 0;
    Tessel::String name;
    std::vector<std::int32_t> mapIds;
};

// A named group of maps that team queries search, split into up to 20 positions.
struct RegionQueryScope
{
    Tessel::String name;
    std::vector<RegionQueryPosition> positions;
    std::int32_t id = 0;
};

// Where a map lies among the query scopes.
struct RegionQueryMapEntry
{
    std::int32_t scopeId = 0;
    std::uint8_t positionIndex = 0;
    std::int32_t mapId = 0;
};

// The region table and the team queries: scopes, requests and the two result lists.
class IRegionManager
{
public:
    using QueryScopes = std::unordered_map<std::int32_t, RegionQueryScope>;

    virtual void initialize() = 0;
    virtual void requestTeamList(std::int32_t scopeId, std::int32_t positionIndex) = 0;
    virtual void requestPlayerList(std::int32_t scopeId, std::int32_t positionIndex) = 0;
    virtual void setSeekingTeamListed(bool listed) = 0;
    virtual void setRecruitingListed(bool listed) = 0;
    virtual void setRecruitMessage(Tessel::String text) = 0;
    virtual void setSeekingMessage(Tessel::String text) = 0;
    virtual Tessel::String getRecruitMessage() = 0;
    virtual Tessel::String getSeekingMessage() = 0;
    virtual void clearQueryResults() = 0;
    // Null when the id is not in the table.
    virtual IRegionData* getRegion(std::int32_t regionId) = 0;
    // The main player's region; null without one.
    virtual IRegionData* getCurrentRegion() = 0;
    virtual void clearTeamList(bool openWindow) = 0;
    virtual void appendTeamList(const std::vector<TeamQueryTeamEntry>& entries) = 0;
    // Appends, then hands the whole list to the player-team window.
    virtual void appendTeamListAndShow(const std::vector<TeamQueryTeamEntry>& entries) = 0;
    virtual void clearPlayerList() = 0;
    virtual void appendPlayerList(const std::vector<TeamQueryPlayerEntry>& entries) = 0;
    virtual void appendPlayerListAndShow(const std::vector<TeamQueryPlayerEntry>& entries) = 0;
    virtual const RegionQueryScope* getQueryScope(std::int32_t scopeId) = 0;
    // The scope and position of the main player's map; null when none.
    virtual const RegionQueryMapEntry* getCurrentQueryEntry() = 0;
    virtual const QueryScopes& getQueryScopes() = 0;

protected:
    ~IRegionManager() = default;
};
