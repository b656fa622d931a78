#include "client/tables/MountCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const MountRecord* MountCfg::findMount(std::int32_t id)
{
    auto it = m_mounts.find(id);
    return it == m_mounts.end() ? nullptr : &it->second;
}

bool MountCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "MountCfg::create [%s] MountCfg open error"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MountRecord r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.modelId = t.getInt(row, 2);
        r.value3 = t.getInt(row, 3);
        for (int i = 0; i < 5; ++i)
        {
            r.textsA[i] = t.getString(row, 4 + i);
            r.textsB[i] = t.getString(row, 9 + 3 * i);
            r.textsC[i] = t.getString(row, 10 + 3 * i);
            r.textsD[i] = t.getString(row, 11 + 3 * i);
        }
        m_mounts[r.id] = std::move(r);
    }
    return true;
}
