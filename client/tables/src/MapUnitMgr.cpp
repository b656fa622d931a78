#include "client/tables/MapUnitMgr.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace
{
enum Column
{
    ColUnitId,
    ColUnitName,
    ColMediumType,
    ColMediumId,
    ColMediumPos,
};
const char* const kColumns[] = {"地图单元ID", "地图单元名称", "媒介实体类型", "媒介实体ID", "媒介实体坐标"};
} // namespace

void MapUnitMgr::init()
{
    initFrom("GameConfig/csv/mapUint.csv");
}

void MapUnitMgr::initFrom(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("MapUnitMgr::init [%s] 文件打开失败", path ? path : "");
        return;
    }
    const std::vector<int> fields = t.matchColumns(kColumns);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MapUnitRecord r;
        bool wellFormed = true;
        for (int col = 0; col < static_cast<int>(fields.size()) && wellFormed; ++col)
        {
            switch (fields[col])
            {
            case ColUnitId:
                r.unitId = static_cast<std::uint32_t>(t.getInt(row, col));
                break;
            case ColUnitName:
                r.unitName = t.getString(row, col);
                break;
            case ColMediumType:
                r.mediumType = t.getInt(row, col);
                break;
            case ColMediumId:
                r.mediumId = t.getInt(row, col);
                break;
            case ColMediumPos:
            {
                const std::string& text = t.getString(row, col);
                const std::vector<Tessel::String> pieces = splitCell(text, "#");
                if (pieces.size() != 3)
                {
                    // Only this row is lost; the rows after it still load.
                    GLOBAL_LOG_E("MapUnitMgr::init 媒介实体坐标[%s]", text.c_str());
                    wellFormed = false;
                    break;
                }
                r.mediumMapId = pieceInt(pieces[0]);
                r.mediumX = static_cast<std::int16_t>(pieceInt(pieces[1]));
                r.mediumY = static_cast<std::int16_t>(pieceInt(pieces[2]));
                break;
            }
            default:
                break;
            }
        }
        if (!wellFormed)
            continue;
        m_unitMaps[r.unitId].clear();
        m_units[r.unitId] = std::move(r);
    }
    TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_N, "MapUnitMgr::init 创建完成");
}

std::vector<std::uint32_t> MapUnitMgr::getUnitIds()
{
    std::vector<std::uint32_t> ids;
    ids.reserve(m_unitMaps.size());
    for (const auto& unit : m_unitMaps)
        ids.push_back(unit.first);
    return ids;
}

bool MapUnitMgr::getUnitMaps(std::uint32_t unitId, std::vector<std::uint32_t>& maps)
{
    auto it = m_unitMaps.find(unitId);
    if (it == m_unitMaps.end())
        return false;
    maps = it->second;
    return true;
}

std::int32_t MapUnitMgr::getUnitOfMap(std::int32_t mapId)
{
    auto it = m_mapNodes.find(mapId);
    return it == m_mapNodes.end() || !it->second ? 0 : it->second->unitId;
}

const MapUnitRecord* MapUnitMgr::findUnit(std::uint32_t unitId) const
{
    auto it = m_units.find(unitId);
    return it == m_units.end() ? nullptr : &it->second;
}

bool MapUnitMgr::getPathFromMapUnit(std::int32_t currentMap, std::int32_t, std::int32_t, std::int32_t targetMap,
                                    std::int32_t targetX, std::int32_t targetY, std::vector<std::int32_t>& route,
                                    std::int32_t (&point)[2], std::int32_t& mediumId)
{
    if (currentMap == targetMap)
    {
        route.push_back(currentMap);
        point[0] = targetX;
        point[1] = targetY;
        return true;
    }
    const std::int32_t fromUnit = getUnitOfMap(currentMap);
    const std::int32_t toUnit = getUnitOfMap(targetMap);
    if (fromUnit == 0 || toUnit == 0)
    {
        GLOBAL_LOG_E("MapUnitMgr::getPathFromMapUnit 找不到所属地图单元MapId1[%d]MapId2[%d]", currentMap, targetMap);
        return false;
    }
    std::int32_t searchTarget = targetMap;
    std::int32_t cell[2] = {point[0], point[1]};
    std::int32_t medium = mediumId;
    if (fromUnit == toUnit)
    {
        cell[0] = targetX;
        cell[1] = targetY;
    }
    else if (const MapUnitRecord* unit = findUnit(static_cast<std::uint32_t>(fromUnit)))
    {
        // Another unit is reached through the medium NPC of the unit the player is in.
        medium = unit->mediumId;
        searchTarget = unit->mediumMapId;
        cell[0] = unit->mediumX;
        cell[1] = unit->mediumY;
    }
    const std::vector<std::int32_t> maps = searchMapPath(currentMap, searchTarget);
    if (maps.empty())
        return false;
    route.insert(route.end(), maps.begin(), maps.end());
    point[0] = cell[0];
    point[1] = cell[1];
    mediumId = medium;
    return true;
}

std::vector<std::int32_t> MapUnitMgr::searchMapPath(std::int32_t start, std::int32_t target) const
{
    if (start == target)
        return {start};
    // Breadth first in exit order: the route crosses the fewest maps.
    std::unordered_map<std::int32_t, std::int32_t> cameFrom{{start, start}};
    std::deque<std::int32_t> open{start};
    while (!open.empty())
    {
        const std::int32_t map = open.front();
        open.pop_front();
        auto node = m_mapNodes.find(map);
        if (node == m_mapNodes.end() || !node->second)
            continue;
        for (const MapExit& exit : node->second->exits)
        {
            if (!cameFrom.emplace(exit.mapId, map).second)
                continue;
            if (exit.mapId == target)
            {
                std::vector<std::int32_t> maps{target};
                for (std::int32_t at = map; at != start; at = cameFrom[at])
                    maps.push_back(at);
                maps.push_back(start);
                std::reverse(maps.begin(), maps.end());
                return maps;
            }
            open.push_back(exit.mapId);
        }
    }
    return {};
}

bool MapUnitMgr::getExitPoint(std::int32_t fromMap, std::int32_t toMap, std::int32_t (&point)[2])
{
    auto node = m_mapNodes.find(fromMap);
    if (node == m_mapNodes.end() || !node->second)
        return false;
    for (const MapExit& exit : node->second->exits)
    {
        if (exit.mapId == toMap)
        {
            point[0] = exit.x;
            point[1] = exit.y;
            return true;
        }
    }
    return false;
}
