#include "client/tables/MediaGiftCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
template <class Record> const Record* firstWithId(const std::vector<Record>& list, std::int32_t id)
{
    for (const auto& r : list)
        if (r.giftId == id)
            return &r;
    return nullptr;
}
} // namespace

void MediaGiftCfg::parseDates(const std::string& cell, GiftDate& start, GiftDate& end)
{
    std::vector<Tessel::String> groups = splitCell(cell, ";");
    GiftDate* dates[] = {&start, &end};
    for (std::size_t i = 0; i < 2 && i < groups.size(); ++i)
    {
        std::vector<Tessel::String> p = splitCell(groups[i].str(), "#");
        if (p.size() == 3)
            *dates[i] = GiftDate{pieceInt(p[0]), pieceInt(p[1]), pieceInt(p[2])};
    }
}

bool MediaGiftCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/MediaGift/MediaGift.csv", "GameConfig/csv/MediaGift/PrivilegeGift.csv", report);
}

const MediaGiftRecord* MediaGiftCfg::findMediaGift(std::int32_t giftId)
{
    return firstWithId(m_media, giftId);
}

const PrivilegeGiftRecord* MediaGiftCfg::findPrivilegeGift(std::int32_t giftId)
{
    return firstWithId(m_privilege, giftId);
}

bool MediaGiftCfg::createFrom(const char* mediaPath, const char* privilegePath, std::FILE* report)
{
    TableReader media;
    if (!TABLE_OPEN_OR_REPORT(media, mediaPath, "[%s]打开失败!", report))
        return false;
    for (int row = 0; row < media.rowCount(); ++row)
    {
        MediaGiftRecord r;
        r.giftId = media.getInt(row, 0);
        r.name = media.getString(row, 1);
        r.minLevel = media.getInt(row, 2);
        parseDates(media.getString(row, 3), r.startDate, r.endDate);
        r.text = media.getString(row, 4);
        for (const auto& group : splitCell(media.getString(row, 5), ";"))
        {
            std::vector<Tessel::String> p = splitCell(group.str(), "#");
            if (p.size() == 2)
                r.awards.push_back(TableIntPair{pieceInt(p[0]), pieceInt(p[1])});
        }
        m_media.push_back(std::move(r));
    }

    TableReader privilege;
    if (!TABLE_OPEN_OR_REPORT(privilege, privilegePath, "[%s]打开失败!", report))
        return false;
    for (int row = 0; row < privilege.rowCount(); ++row)
    {
        PrivilegeGiftRecord r;
        r.giftId = privilege.getInt(row, 0);
        r.name = privilege.getString(row, 1);
        parseDates(privilege.getString(row, 2), r.startDate, r.endDate);
        r.text = privilege.getString(row, 3);
        r.secondText = privilege.getString(row, 4);
        for (const auto& group : splitCell(privilege.getString(row, 5), ";"))
        {
            std::vector<Tessel::String> p = splitCell(group.str(), "#");
            if (p.size() == 3)
                r.awards.push_back(GiftTriple{pieceInt(p[0]), pieceInt(p[1]), pieceInt(p[2])});
        }
        m_privilege.push_back(std::move(r));
    }
    return true;
}
