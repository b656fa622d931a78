#include "client/tables/MouseInfoCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const MouseStateRecord* MouseInfoCfg::getByStateType(std::int32_t stateType)
{
    if (stateType < 0 || stateType >= static_cast<std::int32_t>(m_vItems.size()))
        return nullptr;
    return &m_vItems[static_cast<std::size_t>(stateType)];
}

bool MouseInfoCfg::create(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "MouseInfoCfg::create [%s]文件打开失败"))
        return false;
    m_vItems.insert(m_vItems.end(), StateCount, MouseStateRecord());
    for (int row = 0; row < t.rowCount(); ++row)
    {
        const std::int32_t type = t.getInt(row, 0);
        if (type < 0 || type >= StateCount)
        {
            GLOBAL_LOG_E("MouseInfoCfg::create m_nStateType[%d] error", type);
            return false;
        }
        MouseStateRecord& r = m_vItems[static_cast<std::size_t>(type)];
        r.m_nStateType = type;
        r.text1 = t.getString(row, 1);
        r.text2 = t.getString(row, 2);
        r.text3 = t.getString(row, 3);
        r.number4 = t.getInt(row, 4);
        r.number5 = t.getInt(row, 5);
    }
    // The derived states: (target, source) in the order they are filled.
    static const int kCopies[][2] = {{28, 0}, {29, 0}, {30, 0}, {31, 0}, {32, 0}, {34, 10}, {35, 11}, {33, 0}};
    for (const auto& copy : kCopies)
    {
        m_vItems[copy[0]] = m_vItems[copy[1]];
        m_vItems[copy[0]].m_nStateType = copy[0];
    }
    for (int i = 0; i < StateCount; ++i)
    {
        if (m_vItems[i].m_nStateType == -1)
        {
            GLOBAL_LOG_E("MouseInfoCfg::create m_vItems[i].m_nStateType[%d] not set", m_vItems[i].m_nStateType);
            return false;
        }
    }
    return true;
}
