#include "client/tables/ReturnToCityCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field { Id, OpenLevel, Name, MapPoint };
const char* const kNames[] = {"ID", "等级", "名称", "mappointID"};
} // namespace

bool ReturnToCityCfg::create()
{
    return createFrom("GameConfig/csv/ReturnToCityOPenLevel.csv");
}

bool ReturnToCityCfg::isOpen(std::int32_t level, std::int32_t id)
{
    auto it = m_destinations.find(id);
    return it != m_destinations.end() && level >= it->second.openLevel;
}

bool ReturnToCityCfg::createFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "LoadingCfgUnit::Init [%s]文件打开失败"))
        return false;
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from the defaults: nothing is carried over from the row before.
        ReturnToCityRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case Id: r.id = t.getInt(row, col); break;
            case OpenLevel: r.openLevel = t.getInt(row, col); break;
            case Name: r.name = t.getString(row, col); break;
            case MapPoint: r.mapPointId = t.getInt(row, col); break;
            default: break;
            }
        }
        m_destinations.emplace(r.id, std::move(r));
    }
    return true;
}
