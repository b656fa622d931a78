#include "client/tables/ReliveCfg.h"

#include "client/tables/TableReader.h"

const ReliveRecord* ReliveCfg::findRelive(std::int32_t reliveId)
{
    auto it = m_records.find(reliveId);
    return it == m_records.end() ? nullptr : &it->second;
}

bool ReliveCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "ReliveCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        const std::int32_t id = t.getInt(row, 0);
        m_records[id] = ReliveRecord{id, t.getInt(row, 1), t.getInt(row, 2)};
    }
    return true;
}
