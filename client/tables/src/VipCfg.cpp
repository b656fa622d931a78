#include "client/tables/VipCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field { Id, Level, Points, ExpBuff, DailyGift, ValidTime, BigIcon, MiddleIcon, SmallIcon, PrivilegeIcon, Text };
const char* const kNames[] = {"ID", "VIP等级", "消耗积分", "经验buff", "每日礼包", "有效时间",
                              "VIP大图标", "VIP中小图标", "VIP小图标", "VIP特权图标", "VIP特权描述"};
} // namespace

bool VipCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/vip.csv", report);
}

const VipRecord* VipCfg::getVipAt(std::int32_t position)
{
    if (position < 1 || position > static_cast<std::int32_t>(m_grades.size()))
        return nullptr;
    return &m_grades[static_cast<std::size_t>(position - 1)];
}

bool VipCfg::createFrom(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "[%s]打开失败!", report))
        return false;
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from the defaults: no number is carried over from the row before.
        VipRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case Id: r.vipId = t.getInt(row, col); break;
            case Level: r.vipLevel = t.getInt(row, col); break;
            case Points: r.pointsCost = t.getInt(row, col); break;
            case ExpBuff:
                for (const auto& piece : splitCell(t.getString(row, col), ";"))
                    r.expBuffs.push_back(pieceInt(piece));
                break;
            case DailyGift:
                for (const auto& group : splitCell(t.getString(row, col), ";"))
                {
                    std::vector<Tessel::String> p = splitCell(group.str(), "#");
                    if (p.size() == 2)
                        r.dailyGift.push_back(TableIntPair{pieceInt(p[0]), pieceInt(p[1])});
                }
                break;
            case ValidTime: r.validTime = t.getInt(row, col); break;
            case BigIcon: r.bigIcon = t.getString(row, col); break;
            case MiddleIcon: r.middleIcon = t.getString(row, col); break;
            case SmallIcon: r.smallIcon = t.getString(row, col); break;
            case PrivilegeIcon: r.privilegeIcon = t.getString(row, col); break;
            case Text: r.privilegeText = t.getString(row, col); break;
            default: break;
            }
        }
        m_grades.push_back(std::move(r));
    }
    return true;
}
