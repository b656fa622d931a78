#include "client/tables/WorldMapCfg.h"

#include "client/tables/TableReader.h"

const WorldMapRecord* WorldMapCfg::findEntry(std::int32_t id)
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool WorldMapCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "WorldMapCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        WorldMapRecord r;
        r.id = t.getInt(row, 0);
        r.text1 = t.getString(row, 1);
        r.text2 = t.getString(row, 2);
        r.text3 = t.getString(row, 3);
        r.value4 = t.getInt(row, 4);
        r.value5 = t.getInt(row, 5);
        r.value6 = t.getInt(row, 6);
        r.value7 = t.getInt(row, 7);
        m_entries[r.id] = std::move(r);
    }
    return true;
}
