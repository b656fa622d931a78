#pragma once
#include "client/scene/IRegionManager.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class IGlobalProvider;
class RegionData;

// The region table of "GameConfig/csv/RegionTable.csv" and the team queries:
// the scopes of "GameConfig/csv/RegionQuerySceneList.csv", the requests to the
// server (module 2 sub 37) and the result lists the server sends back.
class RegionManager : public IRegionManager
{
public:
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    using TickSource = std::function<std::uint32_t()>;
    // Shortest time between two list requests.
    static const std::uint32_t ListRequestIntervalMs = 5000;
    // Longest recruit or seeking text sent, in bytes.
    static const std::size_t MessageBytes = 30;

    RegionManager(IGlobalProvider& provider, TickSource tick);
    ~RegionManager();

    void initialize() override;
    // initialize from other files (tests and tools).
    void initializeFrom(const char* regionPath, const char* queryPath);
    void initRegionQueryTable(const char* queryPath);

    void requestTeamList(std::int32_t scopeId, std::int32_t positionIndex) override;
    void requestPlayerList(std::int32_t scopeId, std::int32_t positionIndex) override;
    void setSeekingTeamListed(bool listed) override;
    void setRecruitingListed(bool listed) override;
    void setRecruitMessage(Tessel::String text) override;
    void setSeekingMessage(Tessel::String text) override;
    Tessel::String getRecruitMessage() override { return m_recruitMessage; }
    Tessel::String getSeekingMessage() override { return m_seekingMessage; }
    void clearQueryResults() override;
    IRegionData* getRegion(std::int32_t regionId) override;
    IRegionData* getCurrentRegion() override;
    void clearTeamList(bool openWindow) override;
    void appendTeamList(const std::vector<TeamQueryTeamEntry>& entries) override;
    void appendTeamListAndShow(const std::vector<TeamQueryTeamEntry>& entries) override;
    void clearPlayerList() override;
    void appendPlayerList(const std::vector<TeamQueryPlayerEntry>& entries) override;
    void appendPlayerListAndShow(const std::vector<TeamQueryPlayerEntry>& entries) override;
    const RegionQueryScope* getQueryScope(std::int32_t scopeId) override;
    const RegionQueryMapEntry* getCurrentQueryEntry() override;
    const QueryScopes& getQueryScopes() override { return m_queryScopes; }

    const std::vector<TeamQueryTeamEntry>& getTeamList() const { return m_teamList; }
    const std::vector<TeamQueryPlayerEntry>& getPlayerList() const { return m_playerList; }

private:
    void createRegionFromCSV(const char* regionPath);
    // True when a list request may go out now (and its time is taken).
    bool takeListRequestTime();
    void sendListRequest(std::uint8_t kind, std::int32_t scopeId, std::int32_t positionIndex);
    void sendListed(std::uint8_t kind, bool listed);
    void sendMessageText(std::uint8_t kind, const Tessel::String& text);
    void send(const void* data, std::uint32_t length);
    void showTip(std::int32_t tipId);

    IGlobalProvider& m_provider;
    TickSource m_tick;
    std::unordered_map<std::int32_t, std::unique_ptr<RegionData>> m_regions;
    std::vector<TeamQueryTeamEntry> m_teamList;
    std::vector<TeamQueryPlayerEntry> m_playerList;
    std::unordered_map<std::int32_t, RegionQueryMapEntry> m_queryMapIndex;
    QueryScopes m_queryScopes;
    std::uint32_t m_lastListRequestTick = 0;
    Tessel::String m_recruitMessage;
    Tessel::String m_seekingMessage;
};
