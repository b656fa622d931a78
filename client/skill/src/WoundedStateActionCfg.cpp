#include "client/skill/WoundedStateActionCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const WoundedStateActionRecord* WoundedStateActionCfg::getWoundedStateAction(std::int32_t id)
{
    auto it = m_records.find(id);
    return it == m_records.end() ? nullptr : &it->second;
}

bool WoundedStateActionCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "WoundedStateActionCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        WoundedStateActionRecord& r = m_records[t.getInt(row, 0)];
        r.id = t.getInt(row, 0);
        r.actions = splitCell(t.getString(row, 1), "#");
    }
    return true;
}
