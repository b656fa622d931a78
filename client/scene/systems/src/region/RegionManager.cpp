#include "client/scenesystems/region/RegionManager.h"

#include "client/chat/ITipMsg.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/scenesystems/region/RegionData.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/GridDirection.h"
#include "client/tables/TableReader.h"
#include "client/ui/IMainPlayerTeamUI.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/string/StringUtil.h"

#include <cstring>

namespace
{
const char* const kRegionPath = "GameConfig/csv/RegionTable.csv";
const char* const kQueryPath = "GameConfig/csv/RegionQuerySceneList.csv";

const std::uint8_t kModule = 2;
const std::uint8_t kSubTeamQuery = 37;
enum RequestKind : std::uint8_t
{
    KindTeamList = 0,
    KindPlayerList = 1,
    KindSeekingListed = 2,
    KindRecruitingListed = 3,
    KindRecruitMessage = 4,
    KindSeekingMessage = 5,
};
const std::int32_t kTipTooSoon = 1962;
const std::int32_t kTipEmptyMessage = 1063;
const std::size_t kMessageField = 31;
const std::int32_t kMaxPositions = 20;
// The facing of a close point whose word is not one of the screen words.
const std::int32_t kDefaultDirection = 2;

// Only the screen words ("左" ... "左上") name a close point's facing.
std::int32_t closeDirection(const char* word)
{
    GridDirection code = 0;
    if (!gridDirectionFromName(word, code))
        return kDefaultDirection;
    const char* screen = gridDirectionScreenName(code);
    if (screen && std::strcmp(screen, word) == 0)
        return code;
    return kDefaultDirection;
}
} // namespace

RegionManager::RegionManager(IGlobalProvider& provider, TickSource tick) : m_provider(provider), m_tick(std::move(tick))
{
}

RegionManager::~RegionManager() = default;

void RegionManager::initialize()
{
    initializeFrom(kRegionPath, kQueryPath);
}

void RegionManager::initializeFrom(const char* regionPath, const char* queryPath)
{
    m_teamList.clear();
    m_playerList.clear();
    createRegionFromCSV(regionPath);
    // The query scopes do not depend on the region table.
    initRegionQueryTable(queryPath);
}

void RegionManager::createRegionFromCSV(const char* regionPath)
{
    TableReader t;
    if (!t.open(regionPath))
    {
        CLIENT_LOG_E("RegionManager::initialize RegionTable.csv 区域表文件打开失败");
        return;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        auto region = std::make_unique<RegionData>();
        region->setId(t.getInt(row, 0));
        region->setName(Tessel::String(t.getString(row, 1)));
        region->setParentId(t.getInt(row, 2));
        region->setLevel(t.getInt(row, 3));
        region->setAreaType(t.getInt(row, 4));
        region->setColumn5Flag(t.getInt(row, 5) != 0);
        region->setColumn6Flag(t.getInt(row, 6) != 0);
        region->setShowTitle(t.getInt(row, 7) != 0);
        region->setColumn8Text(Tessel::String(t.getString(row, 8)));

        RegionPoint revive;
        const std::vector<Tessel::String> revivePieces = splitCell(t.getString(row, 9), "#");
        if (revivePieces.size() == 3)
        {
            revive.mapId = pieceInt(revivePieces[0]);
            revive.x = static_cast<std::int16_t>(pieceInt(revivePieces[1]));
            revive.y = static_cast<std::int16_t>(pieceInt(revivePieces[2]));
        }
        else if (!revivePieces.empty())
            CLIENT_LOG_E("RegionManager::createRegionFromCSV 读取[%d]复活点有问题", row);
        region->setRevivePoint(revive);

        RegionPoint close;
        close.direction = kDefaultDirection;
        const std::vector<Tessel::String> closePieces = splitCell(t.getString(row, 10), "#");
        if (closePieces.size() == 4)
        {
            close.mapId = pieceInt(closePieces[0]);
            close.x = static_cast<std::int16_t>(pieceInt(closePieces[1]));
            close.y = static_cast<std::int16_t>(pieceInt(closePieces[2]));
            close.direction = closeDirection(closePieces[3].c_str());
        }
        else if (!closePieces.empty())
            CLIENT_LOG_E("RegionManager::createRegionFromCSV 读取[%d]默认关闭点有问题", row);
        region->setClosePoint(close);

        const std::int32_t id = region->getId();
        m_regions[id] = std::move(region);
    }
}

void RegionManager::initRegionQueryTable(const char* queryPath)
{
    TableReader t;
    if (!t.open(queryPath))
    {
        CLIENT_LOG_E("ItemCfg::initRegionQueryTable GameConfig/csv//RegionQuerySceneList.csv打开失败");
        return;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        RegionQueryScope scope;
        scope.name = t.getString(row, 0);
        scope.id = t.getInt(row, 1);
        for (std::int32_t i = 0; i < kMaxPositions; ++i)
        {
            const std::string& name = t.getString(row, 2 + 2 * i);
            if (name.empty())
                break;
            const std::vector<Tessel::String> pieces = splitCell(t.getString(row, 3 + 2 * i), "#");
            if (pieces.empty())
                break;
            RegionQueryPosition position;
            position.index = static_cast<std::uint8_t>(i);
            position.name = name;
            for (const Tessel::String& piece : pieces)
            {
                const std::int32_t mapId = pieceInt(piece);
                m_queryMapIndex[mapId] = RegionQueryMapEntry{scope.id, static_cast<std::uint8_t>(i), mapId};
                position.mapIds.push_back(mapId);
            }
            scope.positions.push_back(std::move(position));
        }
        const std::int32_t id = scope.id;
        m_queryScopes[id] = std::move(scope);
    }
}

bool RegionManager::takeListRequestTime()
{
    const std::uint32_t now = m_tick ? m_tick() : 0;
    if (now - m_lastListRequestTick < ListRequestIntervalMs)
        return false;
    m_lastListRequestTick = now;
    return true;
}

void RegionManager::requestTeamList(std::int32_t scopeId, std::int32_t positionIndex)
{
    m_teamList.clear();
    if (!takeListRequestTime())
        return;
    sendListRequest(KindTeamList, scopeId, positionIndex);
}

void RegionManager::requestPlayerList(std::int32_t scopeId, std::int32_t positionIndex)
{
    m_playerList.clear();
    if (!takeListRequestTime())
    {
        showTip(kTipTooSoon);
        return;
    }
    sendListRequest(KindPlayerList, scopeId, positionIndex);
}

void RegionManager::setSeekingTeamListed(bool listed)
{
    sendListed(KindSeekingListed, listed);
}

void RegionManager::setRecruitingListed(bool listed)
{
    sendListed(KindRecruitingListed, listed);
}

void RegionManager::setRecruitMessage(Tessel::String text)
{
    if (text.empty())
    {
        showTip(kTipEmptyMessage);
        return;
    }
    m_recruitMessage = text;
    sendMessageText(KindRecruitMessage, text);
}

void RegionManager::setSeekingMessage(Tessel::String text)
{
    if (text.empty())
    {
        showTip(kTipEmptyMessage);
        return;
    }
    m_seekingMessage = text;
    sendMessageText(KindSeekingMessage, text);
}

void RegionManager::sendListRequest(std::uint8_t kind, std::int32_t scopeId, std::int32_t positionIndex)
{
    std::uint8_t buffer[64];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << kModule << kSubTeamQuery << kind << scopeId << positionIndex;
    if (out.good())
        send(buffer, out.pos());
}

void RegionManager::sendListed(std::uint8_t kind, bool listed)
{
    std::uint8_t buffer[64];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << kModule << kSubTeamQuery << kind << static_cast<std::uint8_t>(listed ? 1 : 0);
    if (out.good())
        send(buffer, out.pos());
}

void RegionManager::sendMessageText(std::uint8_t kind, const Tessel::String& text)
{
    // Whole characters only: a cut through a two-byte character would end the text in half a character.
    char field[kMessageField] = {};
    const std::string head = Tessel::cutGbkName(text.str(), MessageBytes);
    std::memcpy(field, head.data(), head.size());
    std::uint8_t buffer[1024];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << kModule << kSubTeamQuery << kind;
    out.write(field, sizeof field);
    if (out.good())
        send(buffer, out.pos());
}

void RegionManager::send(const void* data, std::uint32_t length)
{
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("RegionManager::send no client socket");
        return;
    }
    socket->send(data, static_cast<std::int32_t>(length));
}

void RegionManager::showTip(std::int32_t tipId)
{
    ITipMsg* tips = m_provider.getTipMsg();
    if (!tips)
    {
        CLIENT_LOG_E("RegionManager no tip service for tip %d", tipId);
        return;
    }
    tips->show(m_provider.getMainPlayerId(), tipId);
}

void RegionManager::clearQueryResults()
{
    m_teamList.clear();
    m_playerList.clear();
}

IRegionData* RegionManager::getRegion(std::int32_t regionId)
{
    auto it = m_regions.find(regionId);
    return it == m_regions.end() ? nullptr : it->second.get();
}

IRegionData* RegionManager::getCurrentRegion()
{
    IEntity* player = m_provider.getMainPlayer();
    return player ? getRegion(player->getPropInt(EntityPropRegion, 0)) : nullptr;
}

namespace
{
IMainPlayerTeamUI* teamWindow(IGlobalProvider& provider, const char* operation)
{
    IMainPlayerProvider* windows = provider.getMainPlayerProvider();
    IMainPlayerTeamUI* team = windows ? windows->getMainPlayerTeamUI() : nullptr;
    if (!team)
        CLIENT_LOG_E("RegionManager::%s no team window", operation);
    return team;
}
} // namespace

void RegionManager::clearTeamList(bool openWindow)
{
    m_teamList.clear();
    if (!openWindow)
        return;
    if (IMainPlayerTeamUI* team = teamWindow(m_provider, "clearTeamList"))
        team->openTeamQuery();
}

void RegionManager::appendTeamList(const std::vector<TeamQueryTeamEntry>& entries)
{
    m_teamList.insert(m_teamList.end(), entries.begin(), entries.end());
}

void RegionManager::appendTeamListAndShow(const std::vector<TeamQueryTeamEntry>& entries)
{
    appendTeamList(entries);
    if (IMainPlayerTeamUI* team = teamWindow(m_provider, "appendTeamListAndShow"))
        team->updateTeamQueryTeams(m_teamList);
}

void RegionManager::clearPlayerList()
{
    m_playerList.clear();
}

void RegionManager::appendPlayerList(const std::vector<TeamQueryPlayerEntry>& entries)
{
    m_playerList.insert(m_playerList.end(), entries.begin(), entries.end());
}

void RegionManager::appendPlayerListAndShow(const std::vector<TeamQueryPlayerEntry>& entries)
{
    appendPlayerList(entries);
    if (IMainPlayerTeamUI* team = teamWindow(m_provider, "appendPlayerListAndShow"))
        team->updateTeamQueryPlayers(m_playerList);
}

const RegionQueryScope* RegionManager::getQueryScope(std::int32_t scopeId)
{
    auto it = m_queryScopes.find(scopeId);
    return it == m_queryScopes.end() ? nullptr : &it->second;
}

const RegionQueryMapEntry* RegionManager::getCurrentQueryEntry()
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return nullptr;
    auto it = m_queryMapIndex.find(player->getPropInt(EntityPropMapId, 0));
    return it == m_queryMapIndex.end() ? nullptr : &it->second;
}
