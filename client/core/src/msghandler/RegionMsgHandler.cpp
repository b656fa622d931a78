#include "client/core/msghandler/RegionMsgHandler.h"

#include "client/chat/ITipMsg.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MainPlayerWindows.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/IRegionData.h"
#include "client/scene/IRegionManager.h"
#include "client/ui/IMapTitelPanel.h"
#include "client/ui/IMinMapPanel.h"
#include "tessel/stream/iStreambuffer.h"

#include <vector>

namespace
{
const std::int32_t HeadFieldSize = 4;
const std::uint8_t TypeRegionEntered = 6;
const std::uint8_t TypeTeamList = 7;
const std::uint8_t TypePlayerList = 8;
const std::int32_t RegionEnteredLength = 47;
const std::int32_t TeamListHeadLength = 10;
const std::int32_t PlayerListHeadLength = 9;
const std::int32_t TipBattleArea = 3709;
const std::int32_t TipSafeArea = 3708;

#pragma pack(push, 1)
struct RegionEnteredRecord
{
    std::uint8_t type;
    std::uint16_t previousRegion;
    std::uint16_t newRegion;
    char name[21];
    char area[21];
};
#pragma pack(pop)
static_assert(sizeof(RegionEnteredRecord) == RegionEnteredLength, "region record is 47 bytes");

// A text field of the record, cut at its end when the server sent no terminator.
Tessel::String fieldText(const char* field, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && field[length])
        ++length;
    return Tessel::String(field, length);
}

std::int32_t groupOf(IRegionData& region, std::int32_t id)
{
    return region.getLevel() == 1 ? id : region.getParentId();
}

// Reads count entries of a list message after its header; false (with the
// length line) when the payload does not hold exactly that many.
template <class Entry>
bool readEntries(Tessel::iStreambuffer& in, std::uint32_t count, std::int64_t headLength,
                 std::vector<Entry>& entries)
{
    const std::int64_t required = static_cast<std::int64_t>(count) * sizeof(Entry) + headLength;
    if (!checkMsgLength(required, in.size()))
        return false;
    entries.resize(count);
    for (Entry& entry : entries)
        in >> entry;
    return in.good();
}

// Mode 0 empties the list, 1 appends, 2 appends and shows; other modes do nothing.
template <class Clear, class Append, class Show>
void applyListMode(std::uint32_t mode, Clear clear, Append append, Show show)
{
    if (mode == 0)
        clear();
    else if (mode == 1)
        append();
    else if (mode == 2)
        show();
}
} // namespace

std::int32_t RegionMsgHandler::handle(std::uint32_t, std::uint8_t, const void* data, std::int32_t length)
{
    if (!data || !checkMsgLengthAtLeast(HeadFieldSize + 1, length))
        return 0;
    const std::uint8_t* body = static_cast<const std::uint8_t*>(data) + HeadFieldSize;
    Tessel::iStreambuffer in(body, static_cast<std::uint32_t>(length - HeadFieldSize));
    switch (body[0])
    {
    case TypeRegionEntered:
        onRegionEntered(in);
        break;
    case TypeTeamList:
        onTeamList(in);
        break;
    case TypePlayerList:
        onPlayerList(in);
        break;
    default:
        break;
    }
    return 0;
}

void RegionMsgHandler::onRegionEntered(Tessel::iStreambuffer& in)
{
    if (!checkMsgLength(RegionEnteredLength, in.size()))
        return;
    RegionEnteredRecord record;
    in >> record;
    IEntity* mainPlayer = m_provider.getMainPlayer();
    if (!mainPlayer)
        return;
    mainPlayer->setPropInt(EntityPropRegion, record.newRegion);

    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    IMapTitelPanel* titlePanel = windows ? windows->getMapTitelPanel() : nullptr;
    if (!titlePanel)
        return;
    IRegionManager* regions = regionManager();
    if (!regions)
        return;
    IRegionData* newRegion = regions->getRegion(record.newRegion);
    IRegionData* oldRegion = regions->getRegion(record.previousRegion);
    if (!newRegion)
        return;

    const bool changed =
        !oldRegion || groupOf(*newRegion, record.newRegion) != groupOf(*oldRegion, record.previousRegion);
    const bool battleArea = newRegion->getAreaType() == 1;
    if (!changed && newRegion->getAreaType() != oldRegion->getAreaType())
    {
        if (ITipMsg* tips = m_provider.getTipMsg())
            tips->show(m_provider.getMainPlayerId(), battleArea ? TipBattleArea : TipSafeArea);
        else
            CLIENT_LOG_E("[RegionMsgHandler::handle]no tip messages");
    }

    const Tessel::String name = fieldText(record.name, sizeof(record.name));
    const Tessel::String area = fieldText(record.area, sizeof(record.area));
    if (changed && newRegion->getShowTitle())
    {
        const Tessel::String nameHtml(Tessel::String::fmt,
                                      "<font name=\"Font7\" color=\"#f4cd17\" >%s</font>", name.c_str());
        const Tessel::String areaHtml =
            battleArea
                ? Tessel::String(Tessel::String::fmt,
                                 "<font name=\"Font3\" color=\"#ff0000\" >%s</font><font name=\"Font3\" "
                                 "color=\"#ff0000\" >(战斗区域)</font>",
                                 area.c_str())
                : Tessel::String(Tessel::String::fmt,
                                 "<font name=\"Font3\" color=\"#ffffff\" >%s</font><font name=\"Font3\" "
                                 "color=\"#ffffff\" >(安全区域)</font>",
                                 area.c_str());
        titlePanel->showTitle(nameHtml.c_str(), areaHtml.c_str());
    }
    if (IMinMapPanel* miniMap = windows->getMinMapPanel())
    {
        const Tessel::String nameHtml(Tessel::String::fmt,
                                      "<font name=\"Font3\" color=\"#f4cd17\" >%s</font>", name.c_str());
        const Tessel::String areaHtml(Tessel::String::fmt,
                                      battleArea ? "<font name=\"Font1\" color=\"#ff0000\" >%s</font>"
                                                 : "<font name=\"Font1\" color=\"#ffffff\" >%s</font>",
                                      area.c_str());
        miniMap->setTitle1(nameHtml.c_str());
        miniMap->setTitle2(areaHtml.c_str());
    }
}

void RegionMsgHandler::onTeamList(Tessel::iStreambuffer& in)
{
    if (!checkMsgLengthAtLeast(TeamListHeadLength, in.size()))
        return;
    std::uint8_t type = 0;
    std::uint32_t mode = 0;
    std::uint32_t count = 0;
    std::uint8_t refresh = 0;
    in >> type >> mode >> count >> refresh;
    std::vector<TeamQueryTeamEntry> entries;
    IRegionManager* regions = readEntries(in, count, TeamListHeadLength, entries) ? regionManager() : nullptr;
    if (!regions)
        return;
    applyListMode(
        mode, [&] { regions->clearTeamList(refresh != 0); }, [&] { regions->appendTeamList(entries); },
        [&] { regions->appendTeamListAndShow(entries); });
}

void RegionMsgHandler::onPlayerList(Tessel::iStreambuffer& in)
{
    if (!checkMsgLengthAtLeast(PlayerListHeadLength, in.size()))
        return;
    std::uint8_t type = 0;
    std::uint32_t mode = 0;
    std::uint32_t count = 0;
    in >> type >> mode >> count;
    std::vector<TeamQueryPlayerEntry> entries;
    IRegionManager* regions =
        readEntries(in, count, PlayerListHeadLength, entries) ? regionManager() : nullptr;
    if (!regions)
        return;
    applyListMode(
        mode, [&] { regions->clearPlayerList(); }, [&] { regions->appendPlayerList(entries); },
        [&] { regions->appendPlayerListAndShow(entries); });
}

IRegionManager* RegionMsgHandler::regionManager()
{
    IRegionManager* regions = m_provider.getRegionManager();
    if (!regions)
        CLIENT_LOG_E("[RegionMsgHandler::handle]no region manager");
    return regions;
}
