#include "client/tables/CNewGuildCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

namespace
{
enum Field
{
    ActivateEvent, EndEvent, EndTime, NodeId, EventId, NodePos, NeedGuide, ActivateScript, EndScript, GuideDone
};
const char* const kNames[] = {"激活事件", "结束事件", "结束时间", "节点id", "事件id", "节点坐标",
                              "是否需要开启新手引导", "激活运行脚本", "结束运行脚本", "是否完成新手引导"};

void parsePosition(const std::string& cell, NewGuildCfgItem& item)
{
    if (cell.find('#') == std::string::npos)
    {
        item.posLast = std::atoi(cell.c_str());
        return;
    }
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.empty())
        return;
    item.posX = pieceInt(p[0]);
    if (p.size() >= 3)
        item.posY = pieceInt(p[1]);
    if (p.size() >= 4)
        item.posThird = pieceInt(p[2]);
    item.posLast = pieceInt(p.back());
}
} // namespace

void CNewGuildCfg::parseEvent(const std::string& cell, std::uint8_t& source, std::string& name, std::string& param)
{
    if (cell.empty())
        return;
    if (cell.find('#') == std::string::npos)
    {
        param = cell;
        return;
    }
    std::vector<Tessel::String> p = splitCell(cell, "#");
    if (p.empty())
        return;
    const std::string& first = p[0].str();
    source = first == "cegui" ? GuideSourceGui : first == "global" ? GuideSourceGlobal
                                             : first == "entity" ? GuideSourceEntity
                                                                 : GuideSourceNone;
    if (p.size() >= 3)
        name = p[1].str();
    param = p.back().str();
}

bool CNewGuildCfg::loadClientTable()
{
    loadFrom("ClientGameConfig/csv/NewGuildClient.csv");
    m_clientTable = 1;
    return true;
}

bool CNewGuildCfg::loadServerTable()
{
    loadFrom("GameConfig/csv/NewGuildLineSrv.csv");
    return true;
}

const NewGuildCfgItem* CNewGuildCfg::findByEvent(std::int32_t eventId)
{
    if (!m_clientTable)
        return nullptr;
    for (const auto& item : m_items)
        if (item.eventId == eventId)
            return &item;
    return nullptr;
}

const NewGuildCfgItem* CNewGuildCfg::findByNodeAndEvent(std::int32_t nodeId, std::int32_t eventId)
{
    if (m_clientTable)
        return nullptr;
    for (const auto& item : m_items)
        if (item.nodeId == nodeId && item.eventId == eventId)
            return &item;
    return nullptr;
}

bool CNewGuildCfg::hasNodeEvent(std::int32_t nodeId, std::int32_t eventId)
{
    return findByNodeAndEvent(nodeId, eventId) != nullptr;
}

bool CNewGuildCfg::getNodePosition(std::int32_t nodeId, std::int32_t* x, std::int32_t* y)
{
    for (const auto& item : m_items)
    {
        if (item.nodeId == nodeId && item.eventId == 0)
        {
            if (x)
                *x = item.posX;
            if (y)
                *y = item.posY;
            return true;
        }
    }
    return false;
}

void CNewGuildCfg::loadFrom(const char* path)
{
    m_items.clear();
    TableReader t;
    // The guide is optional: the load still reports success, but the missing file is named.
    if (!TABLE_OPEN_OR_LOG(t, path, "CNewGuildCfg::load [%s]文件打开失败"))
        return;
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        NewGuildCfgItem item;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case ActivateEvent:
                parseEvent(t.getString(row, col), item.activateSource, item.activateName, item.activateParam);
                break;
            case EndEvent: parseEvent(t.getString(row, col), item.endSource, item.endName, item.endParam); break;
            case EndTime: item.endTime = t.getInt(row, col); break;
            case NodeId: item.nodeId = t.getInt(row, col); break;
            case EventId: item.eventId = t.getInt(row, col); break;
            case NodePos:
                // Only the node's own row (event 0 as read so far) carries coordinates.
                if (item.eventId == 0 && !t.getString(row, col).empty())
                    parsePosition(t.getString(row, col), item);
                break;
            case NeedGuide: item.needGuide = t.getInt(row, col) != 0; break;
            case ActivateScript: item.activateScript = t.getString(row, col); break;
            case EndScript: item.endScript = t.getString(row, col); break;
            case GuideDone: item.guideDone = t.getInt(row, col) == 1; break;
            default: break;
            }
        }
        m_items.push_back(std::move(item));
    }
}
