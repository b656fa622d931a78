#include "client/tables/XiuLianCfg.h"

#include "client/tables/TableReader.h"

const XiuLianExpRecord* XiuLianCfg::findLevel(std::int32_t level)
{
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : &it->second;
}

bool XiuLianCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_FOR_CREATE(t, path, "XiuLianCfg"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        XiuLianExpRecord& r = m_levels[t.getInt(row, 0)];
        r.kind0Exp = t.getInt(row, 1);
        r.kind1Exp = t.getInt(row, 2);
        r.kind2Exp = t.getInt(row, 3);
        r.kind3Exp = t.getInt(row, 4);
        r.kind4Exp = t.getInt(row, 5);
        r.kind5Exp = t.getInt(row, 6);
    }
    return true;
}
