// The creature tables' per-map lookups and creation-group check, each beside a
// hash map keyed by (map id, key); and the logic-object table's load beside a
// bare read of the same file's cells.
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"
#include "client/tables/BiologyTableCfg.h"
#include "client/tables/LogicObjCfg.h"
#include "tessel/cfgreader/Csv.h"

#include "TableBenchSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

namespace
{
const int kPoints = 5000;
const int kGroupSize = 5;
const int kMaps = 300;
const int kKeysPerMap = 100;
const int kLogicRows = 2000;

struct OneMap : IMapCfg
{
    OneMap()
    {
        maps[1].mapId = 1;
        maps[1].serverMapFolder = "big";
    }
    const std::unordered_map<std::int32_t, MapInfo>& getMapTable() override { return maps; }
    const MapInfo* find(std::int32_t id) override { return maps.count(id) ? &maps[id] : nullptr; }
    std::unordered_map<std::int32_t, MapInfo> maps;
};

// One map of 5,000 creation points in groups of five whose chances add up to 100.
BiologyTableCfg& bigMap()
{
    static OneMap maps;
    static BiologyTableCfg table = [] {
        const std::filesystem::path file = benchFolder() / "GameConfig/csv/Biology/big/CreateBiology.csv";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << "创建点ID,创建组ID,创建概率,模板ID,坐标\nint,int,int,int,string\n";
        for (int i = 1; i <= kPoints; ++i)
            out << i << ',' << (i - 1) / kGroupSize + 1 << ',' << 100 / kGroupSize << ",1," << i % 200 << " 0 "
                << i / 200 << '\n';
        out.close();
        BiologyTableCfg t;
        t.setRoot(benchFolder().string() + "/");
        t.setMapCfg([] { return &maps; });
        t.loadCreatePoints(nullptr);
        return t;
    }();
    return table;
}

void BM_CreateGroupCheck(benchmark::State& state)
{
    QuietLogs quiet;
    BiologyTableCfg& table = bigMap();
    for (auto _ : state)
        table.checkCreateGroups(nullptr);
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CreateGroupCheck)->Unit(benchmark::kMillisecond);

std::uint64_t pairKey(std::int32_t mapId, std::int32_t key)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(mapId)) << 32) | static_cast<std::uint32_t>(key);
}

// The same check with the sums of every (map, group) gathered in one pass.
void BM_CreateGroupCheckHashed(benchmark::State& state)
{
    QuietLogs quiet;
    const auto* points = bigMap().getCreatePointTables();
    for (auto _ : state)
    {
        std::unordered_map<std::uint64_t, std::int32_t> sums;
        for (const auto& entry : points->entries)
            for (const auto& p : entry.records)
                if (p.second.groupId != 0)
                    sums[pairKey(entry.mapId, p.second.groupId)] += p.second.probability;
        int bad = 0;
        for (const auto& entry : points->entries)
            for (const auto& p : entry.records)
                if (p.second.groupId != 0 && sums[pairKey(entry.mapId, p.second.groupId)] != 100)
                    ++bad;
        benchmark::DoNotOptimize(bad);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CreateGroupCheckHashed)->Unit(benchmark::kMillisecond);

const MapKeyedTable<std::int32_t>& keyedTable()
{
    static const MapKeyedTable<std::int32_t> table = [] {
        MapKeyedTable<std::int32_t> t;
        for (int m = 0; m < kMaps; ++m)
            for (int k = 0; k < kKeysPerMap; ++k)
                t.mapEntry(1000 + m)[k] = m * k;
        return t;
    }();
    return table;
}

void BM_MapKeyedLookup(benchmark::State& state)
{
    const MapKeyedTable<std::int32_t>& table = keyedTable();
    std::uint32_t i = 0;
    for (auto _ : state)
    {
        i = i * 1664525u + 1013904223u;
        benchmark::DoNotOptimize(table.find(1000 + static_cast<int>(i % kMaps), static_cast<int>((i >> 12) % kKeysPerMap)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapKeyedLookup);

void BM_PairHashLookup(benchmark::State& state)
{
    static const std::unordered_map<std::uint64_t, std::int32_t> table = [] {
        std::unordered_map<std::uint64_t, std::int32_t> t;
        for (int m = 0; m < kMaps; ++m)
            for (int k = 0; k < kKeysPerMap; ++k)
                t[pairKey(1000 + m, k)] = m * k;
        return t;
    }();
    std::uint32_t i = 0;
    for (auto _ : state)
    {
        i = i * 1664525u + 1013904223u;
        auto it = table.find(pairKey(1000 + static_cast<int>(i % kMaps), static_cast<int>((i >> 12) % kKeysPerMap)));
        benchmark::DoNotOptimize(it == table.end() ? nullptr : &it->second);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PairHashLookup);

std::string logicObjTable()
{
    static const std::string path = [] {
        std::string p = (benchFolder() / "LogicObj.csv").string();
        std::ofstream out(p, std::ios::binary);
        out << "ID,名称,模型ID,模型比例,阻挡范围,提示光效,可否操作,是否在寻路中判断,操作距离限制,属性限制,"
               "任务ID及任务状态限制,播放指定音效,等级限制\n"
               "int,string,int,float,string,string,int,int,int,string,string,string,int\n";
        for (int i = 1; i <= kLogicRows; ++i)
            out << i << ",物件" << i << ',' << i % 9 << ",1.0,1#2#2#1,tishi" << i % 5 << ',' << i % 2 << ','
                << (i + 1) % 2 << ",2,等级#整数#1#" << i % 90 << ',' << i << "#1#2;" << i + 1 << "#1#3,open#1,"
                << i % 30 << '\n';
        return p;
    }();
    return path;
}

void BM_LogicObjLoad(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = logicObjTable();
    for (auto _ : state)
    {
        LogicObjCfg table;
        table.loadLogicObjCfg(path.c_str());
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * kLogicRows);
}
BENCHMARK(BM_LogicObjLoad)->Unit(benchmark::kMillisecond);

// The file opened and every cell read as text once.
void BM_BareCsvRead(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = logicObjTable();
    static const std::string none;
    for (auto _ : state)
    {
        Tessel::Csv csv(',');
        csv.open(path.c_str());
        std::size_t sum = 0;
        for (int r = 0; r < csv.getRowCount(); ++r)
            for (int c = 0; c < csv.getColumnCount(); ++c)
                sum += csv.getString(r, c, none).size();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLogicRows);
}
BENCHMARK(BM_BareCsvRead)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
