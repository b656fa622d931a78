// The weather table, the map units and the map table on small files of their own.
#include "../gametables/TableFixture.h"
#include "client/tables/MapCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/tables/WeatherCfg.h"
#include "dbcwriter/DbcWriter.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
// Weather.dbc of (type, effect) records behind a field the reader ignores.
std::string weatherTable(const std::string& path, const std::vector<std::pair<int, std::string>>& rows)
{
    Korv::DbcWriter dbc;
    dbc.addField("编号", Korv::DbcWriter::Int);
    const int effect = dbc.addField("天气资源", Korv::DbcWriter::String);
    const int type = dbc.addField("天气类型", Korv::DbcWriter::Int);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const std::size_t r = dbc.addRecord();
        dbc.setInt(r, 0, static_cast<std::int32_t>(i));
        dbc.setInt(r, type, rows[i].first);
        dbc.setString(r, effect, rows[i].second);
    }
    EXPECT_TRUE(dbc.write(path));
    return path;
}

const char* const kUnitHeader = "地图单元ID,地图单元名称,媒介实体类型,媒介实体ID,媒介实体坐标\nint,string,int,int,string\n";

// A map node of the given unit with exits to the given maps (exit cell: the target id, 1).
void addMap(MapUnitMgr& units, std::int32_t mapId, std::int32_t unitId, std::vector<std::int32_t> exits)
{
    auto node = std::make_unique<ST_MapRelateInfo>();
    node->unitId = unitId;
    for (std::int32_t to : exits)
        node->exits.push_back(MapExit{to, static_cast<std::int16_t>(to), 1});
    units.getMapNodeTable()[mapId] = std::move(node);
}
} // namespace

using WeatherTable = TableFixture;

TEST_F(WeatherTable, NamesAreExactAndTheFirstRecordOfATypeWins)
{
    ASSERT_TRUE(WeatherCfg::InitFrom(
        weatherTable((dir.path / "Weather.dbc").string(), {{3, "hail-a"}, {1, "rain"}, {3, "hail-b"}}).c_str()));
    struct Case
    {
        const char* name;
        std::int32_t type;
    } cases[] = {{"小雨", 1}, {"大雨", 2}, {"冰雹", 3}, {"小雪", 4}, {"大雪", 5}, {"风沙", 6},
                 {"小雪 ", 0}, {"雪", 0},   {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.type, WeatherCfg::getWeatherType(c.name)) << c.name;
    EXPECT_STREQ("hail-a", WeatherCfg::getWeatherResource(3));
    EXPECT_STREQ("rain", WeatherCfg::getWeatherResource(1));
    EXPECT_EQ(nullptr, WeatherCfg::getWeatherResource(2));
}

TEST_F(WeatherTable, WithoutTheFileTheNamesStayAndNoEffectIsKnown)
{
    ASSERT_TRUE(WeatherCfg::InitFrom(weatherTable((dir.path / "Weather.dbc").string(), {{4, "snow"}}).c_str()));
    EXPECT_FALSE(WeatherCfg::InitFrom(missing().c_str()));
    EXPECT_EQ(1, log.count("WeatherCfg::Init [" + missing() + "]文件打开失败"));
    EXPECT_EQ(5, WeatherCfg::getWeatherType("大雪"));
    for (std::int32_t type = 0; type <= 6; ++type)
        EXPECT_EQ(nullptr, WeatherCfg::getWeatherResource(type)) << type;
}

using MapUnits = TableFixture;

TEST_F(MapUnits, UnitsLoadAndAMalformedMediumSkipsOnlyItsRow)
{
    MapUnitMgr units;
    units.initFrom(file("mapUint.csv", std::string("媒介实体坐标,地图单元ID,其他,媒介实体ID\nstring,int,int,int\n") +
                                           "12#30#40,1,9,5001\n"
                                           "12#30#40#,2,9,5002\n"
                                           "12#30,3,9,5003\n"
                                           "7#-1#70000,4,9,5004\n")
                       .c_str());
    EXPECT_EQ(1, log.count("MapUnitMgr::init 媒介实体坐标[12#30]"));
    EXPECT_EQ(1, log.count("MapUnitMgr::init 创建完成"));
    EXPECT_THAT(units.getUnitIds(), ElementsAre(1u, 2u, 4u));
    for (std::uint32_t id : {1u, 2u})
    {
        const MapUnitRecord* unit = units.findUnit(id);
        ASSERT_NE(nullptr, unit) << id;
        EXPECT_EQ(12, unit->mediumMapId);
        EXPECT_EQ(30, unit->mediumX);
        EXPECT_EQ(40, unit->mediumY);
        EXPECT_EQ(static_cast<std::int32_t>(5000 + id), unit->mediumId);
    }
    EXPECT_EQ(-1, units.findUnit(4)->mediumX);
    EXPECT_EQ(4464, units.findUnit(4)->mediumY);
    std::vector<std::uint32_t> maps{77};
    EXPECT_FALSE(units.getUnitMaps(3, maps));
    EXPECT_THAT(maps, ElementsAre(77u));
    EXPECT_TRUE(units.getUnitMaps(1, maps));
    EXPECT_TRUE(maps.empty());

    MapUnitMgr none;
    none.initFrom(missing().c_str());
    EXPECT_EQ(1, log.count("MapUnitMgr::init [" + missing() + "] 文件打开失败"));
    EXPECT_TRUE(none.getUnitIds().empty());
}

TEST_F(MapUnits, RoutesCrossTheFewestMaps)
{
    MapUnitMgr units;
    units.initFrom(file("mapUint.csv", std::string(kUnitHeader) + "1,a,2,5001,30#7#8\n2,b,2,5002,40#1#1\n").c_str());
    // Unit 1: 10 -> [20, 30], 20 -> [40], 40 -> [30], 30 -> [10]; unit 2: 50, 60 (no way in).
    addMap(units, 10, 1, {20, 30});
    addMap(units, 20, 1, {40});
    addMap(units, 40, 1, {30});
    addMap(units, 30, 1, {10});
    addMap(units, 50, 2, {});
    addMap(units, 60, 2, {});
    addMap(units, 70, 3, {}); // a unit without a record

    struct Case
    {
        std::int32_t from;
        std::int32_t to;
        bool found;
        std::vector<std::int32_t> route;
        std::int32_t point[2];
        std::int32_t medium;
    } cases[] = {
        {10, 10, true, {10}, {5, 6}, -7},        // same map: the target cell, medium untouched
        {10, 30, true, {10, 30}, {5, 6}, -7},    // the direct exit, not the first branch
        {20, 30, true, {20, 40, 30}, {5, 6}, -7},
        {20, 50, true, {20, 40, 30}, {7, 8}, 5001}, // another unit: to the medium on map 30
        {30, 60, true, {30}, {7, 8}, 5001},      // the medium stands on the current map
        {50, 60, false, {}, {0, 0}, -7},         // same unit, no exit between them
        {70, 10, false, {}, {0, 0}, -7},         // no record: the target itself, unreachable
    };
    for (const Case& c : cases)
    {
        std::vector<std::int32_t> route;
        std::int32_t point[2] = {0, 0};
        std::int32_t medium = -7;
        EXPECT_EQ(c.found, units.getPathFromMapUnit(c.from, 0, 0, c.to, 5, 6, route, point, medium)) << c.from << "->" << c.to;
        EXPECT_EQ(c.route, route) << c.from << "->" << c.to;
        EXPECT_EQ(c.point[0], point[0]) << c.from << "->" << c.to;
        EXPECT_EQ(c.point[1], point[1]) << c.from << "->" << c.to;
        EXPECT_EQ(c.medium, medium) << c.from << "->" << c.to;
    }
}

TEST_F(MapUnits, AMapWithoutNodeIsRefusedAndTheRouteKept)
{
    MapUnitMgr units;
    addMap(units, 10, 1, {20});
    std::vector<std::int32_t> route{99};
    std::int32_t point[2] = {3, 4};
    std::int32_t medium = 0;
    EXPECT_FALSE(units.getPathFromMapUnit(10, 0, 0, 11, 1, 1, route, point, medium));
    EXPECT_EQ(1, log.count("MapUnitMgr::getPathFromMapUnit 找不到所属地图单元MapId1[10]MapId2[11]"));
    EXPECT_THAT(route, ElementsAre(99));
    EXPECT_EQ(0, units.getUnitOfMap(11));
    EXPECT_EQ(1, units.getUnitOfMap(10));

    // Exits: the first exit towards the map; none leaves the point as it was.
    EXPECT_TRUE(units.getExitPoint(10, 20, point));
    EXPECT_EQ(20, point[0]);
    EXPECT_EQ(1, point[1]);
    point[0] = 3;
    EXPECT_FALSE(units.getExitPoint(10, 30, point));
    EXPECT_FALSE(units.getExitPoint(11, 20, point));
    EXPECT_EQ(3, point[0]);
}

using MapTable = TableFixture;

namespace
{
const std::string kMapHeader = "MAP,地图名字,所属地图单元ID,关联场景,由低传入点坐标,由高传入点坐标,地图类型,"
                               "最大可进入玩家数量,天气类型,场景音乐,是否允许骑乘,其他\n"
                               "int,string,int,string,string,string,int,int,string,string,int,int\n";
const std::string kTransHeader = "序号,地图ID,名字,点1,点2,点3\nint,int,string,string,string,string\n";
} // namespace

TEST_F(MapTable, RowsFieldsAndRegistrationWithTheUnits)
{
    WeatherCfg::InitFrom(missing().c_str());
    MapUnitMgr units;
    units.initFrom(file("mapUint.csv", std::string(kUnitHeader) + "1,a,2,5001,1001#7#8\n").c_str());
    MapCfg maps(&units);
    const std::string trans = file("MMapTrans.csv", kTransHeader + "1,1001,a,5#西门#3#4,6#x#1,5#南门#7#8\n"
                                                                   "2,4242,b,9#y#1#1,,\n");
    ASSERT_TRUE(maps.createFrom(
        file("map.csv", kMapHeader + "1001,晨风镇,1,1002#40#20;1003#2#3;,10#20#左上,10#20#西北,,,"
                                     "小雨#30#60;坏#1;沙#1#2,SampleTownMusic,1,5\n"
                                     "1002,青石野,1,,10#20#上方,10#20,2,8,,,0,5\n")
            .c_str(),
        trans.c_str()));
    EXPECT_EQ(1, log.count("MapCfg::create 创建完成"));

    const MapInfo* town = maps.find(1001);
    ASSERT_NE(nullptr, town);
    EXPECT_EQ(1001, town->mapId);
    EXPECT_STREQ("晨风镇", town->name.c_str());
    EXPECT_STREQ("SampleTownMusic", town->sceneMusic.c_str());
    EXPECT_EQ(1, town->mapType);     // empty cell: the starting value
    EXPECT_EQ(-1, town->maxPlayers); // empty cell: the starting value
    EXPECT_TRUE(town->ridingAllowed);
    EXPECT_EQ(10, town->lowEntry.x);
    EXPECT_EQ(20, town->lowEntry.y);
    EXPECT_EQ(7, town->lowEntry.direction);
    EXPECT_EQ(7, town->highEntry.direction);
    ASSERT_EQ(2u, town->weathers.size());
    EXPECT_EQ(1, town->weathers[0].weatherType);
    EXPECT_EQ(60, town->weathers[0].valueB);
    EXPECT_EQ(0, town->weathers[1].weatherType);
    EXPECT_EQ(2, town->weathers[1].valueB);
    // The three-piece cell is skipped; a later point of the same id replaces the earlier.
    ASSERT_EQ(1u, town->transPoints.size());
    EXPECT_STREQ("南门", town->transPoints.at(5).name.c_str());
    EXPECT_EQ(8, town->transPoints.at(5).y);

    const MapInfo* field = maps.find(1002);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(2, field->mapType);
    EXPECT_EQ(8, field->maxPlayers);
    EXPECT_EQ(10, field->lowEntry.x);
    EXPECT_EQ(0, field->lowEntry.direction);
    EXPECT_EQ(0, field->highEntry.x);
    EXPECT_EQ(0, field->highEntry.y);
    EXPECT_EQ(nullptr, maps.find(4242));

    std::vector<std::uint32_t> unitMaps;
    ASSERT_TRUE(units.getUnitMaps(1, unitMaps));
    EXPECT_THAT(unitMaps, ElementsAre(1001u, 1002u));
    std::int32_t exit[2] = {0, 0};
    ASSERT_TRUE(units.getExitPoint(1001, 1003, exit));
    EXPECT_EQ(2, exit[0]);
    EXPECT_EQ(3, exit[1]);
}

TEST_F(MapTable, ARepeatedIdKeepsTheFirstRowInTheTableAndTheUnits)
{
    MapUnitMgr units;
    units.initFrom(file("mapUint.csv", std::string(kUnitHeader) + "1,a,2,5001,1001#7#8\n2,b,2,5002,1001#7#8\n").c_str());
    MapCfg maps(&units);
    maps.createFrom(file("map.csv", kMapHeader + "1001,first,1,1002#1#1,,,,,,,,\n1001,second,2,1003#2#2,,,,,,,,\n")
                        .c_str(),
                    file("MMapTrans.csv", kTransHeader).c_str());
    EXPECT_EQ(1, log.count("MapCfg::create mapid:1001配置重复"));
    EXPECT_STREQ("first", maps.find(1001)->name.c_str());
    EXPECT_EQ(1, units.getUnitOfMap(1001));
    std::int32_t exit[2] = {0, 0};
    EXPECT_TRUE(units.getExitPoint(1001, 1002, exit));
    EXPECT_FALSE(units.getExitPoint(1001, 1003, exit));
    std::vector<std::uint32_t> unitMaps;
    units.getUnitMaps(2, unitMaps);
    EXPECT_TRUE(unitMaps.empty());
}

TEST_F(MapTable, ABadExitEntryFailsTheLoadButEverythingElseLoads)
{
    MapUnitMgr units;
    MapCfg maps(&units);
    const std::string trans = file("MMapTrans.csv", kTransHeader + "1,1003,c,1#a#2#3,,\n");
    EXPECT_FALSE(maps.createFrom(file("map.csv", kMapHeader + "1001,a,1,1002#40#20,,,,,,,,\n"
                                                              "1002,b,1,1001#1;;1003#5#6,,,,,,,,\n"
                                                              "1003,c,1,,,,,,,,,\n")
                                     .c_str(),
                                 trans.c_str()));
    EXPECT_EQ(1, log.count("MapCfg::create 关联场景 错误[1001#1]"));
    EXPECT_EQ(1, log.count("MapCfg::create 关联场景 错误[]"));
    ASSERT_NE(nullptr, maps.find(1003));
    EXPECT_EQ(1u, maps.find(1003)->transPoints.size());
    std::int32_t exit[2] = {0, 0};
    EXPECT_TRUE(units.getExitPoint(1002, 1003, exit));
    EXPECT_EQ(5, exit[0]);
}

TEST_F(MapTable, FilesThatDoNotOpen)
{
    MapCfg maps(nullptr);
    EXPECT_FALSE(maps.createFrom(missing().c_str(), missing().c_str()));
    EXPECT_EQ(1, log.count("MapCfg::create [" + missing() + "]文件打开失败"));

    EXPECT_FALSE(maps.createFrom(file("map.csv", kMapHeader + "1001,a,1,,,,,,,,,\n").c_str(), missing().c_str()));
    EXPECT_EQ(1, log.count("MapCfg::create [GameConfig/csv/MMapTrans.csv]文件打开失败"));
    EXPECT_NE(nullptr, maps.find(1001));
    EXPECT_EQ(0, log.count("MapCfg::create 创建完成"));
}
