// The map table's load of a generated 2,000-map map.csv (header names matched
// once per file, every map registered with the map units), beside a bare
// Tessel::Csv read of the same file that compares each cell's header with the
// known names.
#include "client/tables/MapCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/tables/WeatherCfg.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"
#include "tessel/string/StringUtil.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
const int kMaps = 2000;

const char* const kNames[] = {
    "Map",          "地图名字",       "服务器导航网格名字", "客户端资源名称",     "服务器地图文件夹名字",
    "所属地图单元ID", "所属地图单元名称", "关联场景",           "由低传入点坐标",     "由高传入点坐标",
    "天气判断间隔时间", "天气类型",       "地图类型",           "仅在某LS上创建",     "多少时间后地图无人销毁",
    "最大可进入玩家数量", "场景子系统",     "可创建组队副本时间", "可创建组队副本数量", "副本最大实例数量",
    "是否允许跨线传送", "场景特效",       "是否允许骑乘",       "场景音乐",           "副本队伍进入最少人数",
    "地图等级",       "是否是新副本类型"};
const int kColumns = sizeof kNames / sizeof kNames[0];

const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("korv-bench-maps-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    static const struct Cleanup
    {
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup;
    return dir;
}

std::string mapTable()
{
    static const std::string path = [] {
        std::string p = (folder() / "map.csv").string();
        std::ofstream out(p, std::ios::binary);
        for (int c = 0; c < kColumns; ++c)
            out << (c ? "," : "") << kNames[c];
        out << "\nint,string,string,string,string,int,string,string,string,string,int,string,int,int,int,int,int,"
               "int,int,int,int,string,int,string,int,int,int\n";
        for (int i = 0; i < kMaps; ++i)
        {
            const int id = 1000 + i;
            out << id << ",地图" << i << ",Nav" << i << ",Scene" << i << ",Folder" << i << ',' << 1 + i / 20
                << ",单元" << i / 20 << ',' << id + 1 << "#40#20;" << (i ? id - 1 : id + 2) << "#2#20"
                << ",4#20#右,38#20#左上,60000,小雨#30#60;风沙#10#20," << 1 + i % 3 << ",0,-1,"
                << 50 + i % 100 << ",0,0,0,-1,1,Effect" << i << ",1,Music" << i << ",3," << i % 60 << ",0\n";
        }
        return p;
    }();
    return path;
}

std::string transTable()
{
    static const std::string path = [] {
        std::string p = (folder() / "MMapTrans.csv").string();
        std::ofstream out(p, std::ios::binary);
        out << "序号,地图ID,名字,点1\nint,int,string,string\n";
        return p;
    }();
    return path;
}

struct Quiet : Tessel::ILogger
{
    Quiet() { Tessel::LogManager::instance().registerLogger(this, 6, false); }
    ~Quiet() override { Tessel::LogManager::instance().unregisterLogger(this); }
    void write(int, const char*) override {}
    bool accepts(const char*) override { return true; }
};

void BM_MapCfgCreate(benchmark::State& state)
{
    Quiet quiet;
    WeatherCfg::InitFrom(nullptr);
    const std::string path = mapTable();
    const std::string trans = transTable();
    for (auto _ : state)
    {
        MapUnitMgr units;
        MapCfg maps(&units);
        maps.createFrom(path.c_str(), trans.c_str());
        benchmark::DoNotOptimize(maps.getMapTable().size());
    }
    state.SetItemsProcessed(state.iterations() * kMaps);
}
BENCHMARK(BM_MapCfgCreate)->Unit(benchmark::kMillisecond);

// Every cell read once as text, its header compared with the names until one matches.
void BM_BareCsvHeaderPerCell(benchmark::State& state)
{
    Quiet quiet;
    const std::string path = mapTable();
    for (auto _ : state)
    {
        Tessel::Csv csv(',');
        csv.open(path.c_str());
        std::size_t sum = 0;
        for (int row = 0; row < csv.getRowCount(); ++row)
            for (int col = 0; col < csv.getColumnCount(); ++col)
            {
                const char* header = csv.getColumnName(col);
                for (int n = 0; n < kColumns; ++n)
                    if (Tessel::StringUtil::compareNoCase(header, kNames[n]) == 0)
                    {
                        sum += static_cast<std::size_t>(n) + csv.getString(row, col, std::string()).size();
                        break;
                    }
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kMaps);
}
BENCHMARK(BM_BareCsvHeaderPerCell)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
