#include "client/tables/QTECfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

std::int32_t QTECfg::getValue(std::int32_t key)
{
    auto it = m_values.find(key);
    return it == m_values.end() ? AbsentValue : it->second;
}

bool QTECfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "QTECfg::create [%s]文件打开失败"))
        return false;
    for (int row = 0; row < t.rowCount(); ++row)
        m_values[t.getInt(row, 0)] = t.getInt(row, 1);
    return true;
}
