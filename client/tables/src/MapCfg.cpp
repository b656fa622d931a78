#include "client/tables/MapCfg.h"

#include "client/scene/GridDirection.h"
#include "client/scene/IMapUnitMgr.h"
#include "client/tables/TableReader.h"
#include "client/tables/WeatherCfg.h"
#include "tessel/log/LogMacros.h"

#include <memory>

namespace
{
const char* const kTransPath = "GameConfig/csv/MMapUI/MMapTrans.csv";

enum Column
{
    ColMap,
    ColName,
    ColServerNavMesh,
    ColClientResource,
    ColServerMapFolder,
    ColUnitId,
    ColUnitName,
    ColExits,
    ColLowEntry,
    ColHighEntry,
    ColWeatherInterval,
    ColWeathers,
    ColMapType,
    ColLsOnly,
    ColEmptyDestroyTime,
    ColMaxPlayers,
    ColSceneSubsystem,
    ColTeamInstanceTime,
    ColTeamInstanceCount,
    ColMaxInstances,
    ColCrossLineTeleport,
    ColSceneEffect,
    ColRidingAllowed,
    ColSceneMusic,
    ColInstanceMinTeam,
    ColMapLevel,
    ColNewInstanceType,
};
const char* const kColumns[] = {
    "Map",          "地图名字",       "服务器导航网格名字", "客户端资源名称",       "服务器地图文件夹名字",
    "所属地图单元ID", "所属地图单元名称", "关联场景",           "由低传入点坐标",       "由高传入点坐标",
    "天气判断间隔时间", "天气类型",       "地图类型",           "仅在某LS上创建",       "多少时间后地图无人销毁",
    "最大可进入玩家数量", "场景子系统",     "可创建组队副本时间",   "可创建组队副本数量",   "副本最大实例数量",
    "是否允许跨线传送", "场景特效",       "是否允许骑乘",         "场景音乐",             "副本队伍进入最少人数",
    "地图等级",       "是否是新副本类型"};

// x#y#word, the word a compass or screen direction name; anything else leaves 0, 0, 0.
MapEntryPoint entryPoint(const std::string& text)
{
    MapEntryPoint point;
    const std::vector<Tessel::String> pieces = splitCell(text, "#");
    if (pieces.size() != 3)
        return point;
    point.x = static_cast<std::int16_t>(pieceInt(pieces[0]));
    point.y = static_cast<std::int16_t>(pieceInt(pieces[1]));
    GridDirection code = 0;
    point.direction = gridDirectionFromName(pieces[2].c_str(), code) ? static_cast<std::int16_t>(code) : 0;
    return point;
}

// Entries "name#a#b" separated by ";"; other entries are skipped.
void readWeathers(const std::string& text, std::vector<MapWeatherEntry>& weathers)
{
    weathers.clear();
    for (const Tessel::String& entry : splitCell(text, ";"))
    {
        const std::vector<Tessel::String> pieces = splitCell(entry.str(), "#");
        if (pieces.size() != 3)
            continue;
        MapWeatherEntry weather;
        weather.weatherType = WeatherCfg::getWeatherType(pieces[0].str());
        weather.valueA = pieceInt(pieces[1]);
        weather.valueB = pieceInt(pieces[2]);
        weathers.push_back(weather);
    }
}

// Entries "map#x#y" separated by ";"; false when one is malformed (it is logged and skipped).
bool readExits(const std::string& text, std::vector<MapExit>& exits)
{
    bool wellFormed = true;
    for (const Tessel::String& entry : splitCell(text, ";"))
    {
        const std::vector<Tessel::String> pieces = splitCell(entry.str(), "#");
        if (pieces.size() != 3)
        {
            GLOBAL_LOG_E("MapCfg::create 关联场景 错误[%s]", entry.c_str());
            wellFormed = false;
            continue;
        }
        MapExit exit;
        exit.mapId = pieceInt(pieces[0]);
        exit.x = static_cast<std::int16_t>(pieceInt(pieces[1]));
        exit.y = static_cast<std::int16_t>(pieceInt(pieces[2]));
        exits.push_back(exit);
    }
    return wellFormed;
}
} // namespace

const MapInfo* MapCfg::find(std::int32_t mapId)
{
    auto it = m_maps.find(mapId);
    return it == m_maps.end() ? nullptr : &it->second;
}

bool MapCfg::create(const char* path)
{
    return createFrom(path, kTransPath);
}

bool MapCfg::createFrom(const char* path, const char* transPath)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("MapCfg::create [%s]文件打开失败", path ? path : "");
        return false;
    }
    // A malformed exit entry fails the load, yet the transfer points are still read.
    const bool mapsWellFormed = readMaps(t);
    const bool transRead = readTransPoints(transPath);
    return mapsWellFormed && transRead;
}

bool MapCfg::readMaps(const TableReader& t)
{
    const std::vector<int> fields = t.matchColumns(kColumns);
    bool wellFormed = true;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        MapInfo info;
        auto node = std::make_unique<ST_MapRelateInfo>();
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            const int field = fields[col];
            if (field < 0)
                continue;
            const std::string& cell = t.getString(row, col);
            // These columns keep their starting value when the cell is empty.
            if (field >= ColMapType && field <= ColSceneEffect && cell.empty())
                continue;
            switch (field)
            {
            case ColMap: info.mapId = t.getInt(row, col); break;
            case ColName: info.name = cell; break;
            case ColServerNavMesh: info.serverNavMesh = cell; break;
            case ColClientResource: info.clientResource = cell; break;
            case ColServerMapFolder: info.serverMapFolder = cell; break;
            case ColUnitId: node->unitId = t.getInt(row, col); break;
            case ColUnitName: break;
            case ColExits: wellFormed = readExits(cell, node->exits) && wellFormed; break;
            case ColLowEntry: info.lowEntry = entryPoint(cell); break;
            case ColHighEntry: info.highEntry = entryPoint(cell); break;
            case ColWeatherInterval: info.weatherInterval = t.getInt(row, col); break;
            case ColWeathers: readWeathers(cell, info.weathers); break;
            case ColMapType: info.mapType = t.getInt(row, col); break;
            case ColLsOnly: info.lsOnly = t.getInt(row, col); break;
            case ColEmptyDestroyTime: info.emptyDestroyTime = t.getInt(row, col); break;
            case ColMaxPlayers: info.maxPlayers = t.getInt(row, col); break;
            case ColSceneSubsystem: info.sceneSubsystem = t.getInt(row, col); break;
            case ColTeamInstanceTime: info.teamInstanceTime = t.getInt(row, col); break;
            case ColTeamInstanceCount: info.teamInstanceCount = t.getInt(row, col); break;
            case ColMaxInstances: info.maxInstances = t.getInt(row, col); break;
            case ColCrossLineTeleport: info.crossLineTeleport = t.getInt(row, col) != 0; break;
            case ColSceneEffect: info.sceneEffect = cell; break;
            case ColRidingAllowed: info.ridingAllowed = t.getInt(row, col) != 0; break;
            case ColSceneMusic: info.sceneMusic = cell; break;
            case ColInstanceMinTeam: info.instanceMinTeam = t.getInt(row, col); break;
            case ColMapLevel: info.mapLevel = t.getInt(row, col); break;
            case ColNewInstanceType: info.newInstanceType = t.getInt(row, col) != 0; break;
            default: break;
            }
        }
        if (m_maps.count(info.mapId))
        {
            // The first row of an id stays, in the table and in the map units alike.
            GLOBAL_LOG_E("MapCfg::create mapid:%d配置重复", info.mapId);
            continue;
        }
        if (m_units)
        {
            auto unit = m_units->getUnitMapsTable().find(static_cast<std::uint32_t>(node->unitId));
            if (unit != m_units->getUnitMapsTable().end())
                unit->second.push_back(static_cast<std::uint32_t>(info.mapId));
            m_units->getMapNodeTable()[info.mapId] = std::move(node);
        }
        const std::int32_t id = info.mapId;
        m_maps.emplace(id, std::move(info));
    }
    return wellFormed;
}

bool MapCfg::readTransPoints(const char* transPath)
{
    TableReader t;
    if (!t.open(transPath))
    {
        GLOBAL_LOG_E("MapCfg::create [GameConfig/csv/MMapTrans.csv]文件打开失败");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        auto map = m_maps.find(t.getInt(row, 1));
        if (map == m_maps.end())
            continue;
        for (int col = 3; col < t.columnCount(); ++col)
        {
            const std::vector<Tessel::String> pieces = splitCell(t.getString(row, col), "#");
            if (pieces.size() != 4)
                continue;
            MapTransPoint point;
            point.id = pieceInt(pieces[0]);
            point.name = pieces[1];
            point.x = pieceInt(pieces[2]);
            point.y = pieceInt(pieces[3]);
            map->second.transPoints[point.id] = point;
        }
    }
    TESSEL_LOG(Tessel::GlobalLogSource::instance(), Tessel::LOG_N, "MapCfg::create 创建完成");
    return true;
}
