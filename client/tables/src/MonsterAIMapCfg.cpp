#include "client/tables/MonsterAIMapCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const MonsterAIMapRecord* MonsterAIMapCfg::find(std::int32_t id)
{
    auto it = m_records.find(id);
    return it == m_records.end() ? nullptr : &it->second;
}

bool MonsterAIMapCfg::createFrom(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("MonsterAIMapCfg::create %s 文件打开失败", path ? path : "");
        return false;
    }
    // The rows are read through and dropped: the client has no use for them.
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MonsterAIMapRecord r;
        r.id = t.getInt(row, 0);
        for (const Tessel::String& p : splitCell(t.getString(row, 2), "#"))
            r.skills.push_back(pieceInt(p));
        for (const Tessel::String& p : splitCell(t.getString(row, 3), "#"))
            r.weights.push_back(pieceInt(p));
    }
    return true;
}
