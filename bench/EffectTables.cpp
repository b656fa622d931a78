// The effect definition parser over the sample definitions beside a bare split
// at "#" and one hash look-up of the name; 2,000 battle-scene rows through
// BattleSceneCfg::create beside a bare Tessel::Csv read of every cell.
#include "client/battle/BattleSceneCfg.h"
#include "client/battle/EffectCfgParse.h"
#include "client/battle/EffectCfgRecord.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/string/StringUtil.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
// GBK literals: the sources compile their narrow text to the tables' code page.
const char* const Definitions[] = {
    "增加经验加成#500", "hpmax#定值#100", "传送个人#1#12#30#40#正东#强制传送", "招架值#万分比#50",
    "改变模型#(101;102;103)#(2.5)", "精力制造#7;3;1;9#0", "添加物品#5001#2", "多次攻击#1#2",
    "家族传送#1#2#右上", "婚姻特效#1", "被远程伤害提高#定值#12.7", "不存在的效果#1",
};

void BM_ParseDefinitions(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* d : Definitions)
        {
            EffectCfgRecord record;
            benchmark::DoNotOptimize(EffectCfgParse::parse(d, record));
        }
    state.SetItemsProcessed(state.iterations() * (sizeof Definitions / sizeof Definitions[0]));
}
BENCHMARK(BM_ParseDefinitions);

void BM_SplitAndLookUp(benchmark::State& state)
{
    const std::unordered_set<std::string> names = {"增加经验加成", "hpmax", "传送个人", "招架值", "改变模型",
                                                   "精力制造", "添加物品", "多次攻击", "家族传送", "婚姻特效"};
    for (auto _ : state)
        for (const char* d : Definitions)
        {
            std::vector<Tessel::String> fields;
            Tessel::splitString(d, "#", fields);
            benchmark::DoNotOptimize(names.count(fields[0].str()));
        }
    state.SetItemsProcessed(state.iterations() * (sizeof Definitions / sizeof Definitions[0]));
}
BENCHMARK(BM_SplitAndLookUp);

struct SceneFile
{
    std::string path;
    SceneFile()
    {
        path = (std::filesystem::temp_directory_path() / ("korv-bench-scenes-" + std::to_string(::getpid()) + ".csv"))
                   .string();
        std::string text;
        for (int c = 0; c < 64; ++c)
            text += (c ? ",c" : "c") + std::to_string(c);
        text += "\n";
        for (int c = 0; c < 64; ++c)
            text += c ? ",string" : "int";
        text += "\n";
        for (int r = 0; r < 2000; ++r)
        {
            std::vector<std::string> cells(64, "0");
            cells[0] = std::to_string(7000 + r);
            cells[2] = "scene" + std::to_string(r);
            cells[8] = "(1203?#101)(2001#102)(2002#103)";
            cells[10] = "击杀#2001#2002";
            cells[14] = "10#5";
            cells[16] = "1#2;3#4";
            cells[18] = "增加经验加成#500;改变面向#3";
            cells[24] = "5&7#1;8#2";
            cells[26] = "9;1#2#3";
            cells[31] = "1#2;3#4";
            for (int c = 0; c < 64; ++c)
                text += (c ? "," : "") + cells[c];
            text += "\n";
        }
        std::ofstream(path, std::ios::binary) << text;
    }
    ~SceneFile() { std::filesystem::remove(path); }
};

void BM_BattleSceneCreate(benchmark::State& state)
{
    static SceneFile file;
    for (auto _ : state)
    {
        BattleSceneCfg table;
        benchmark::DoNotOptimize(table.create(file.path.c_str()));
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_BattleSceneCreate)->Unit(benchmark::kMillisecond);

void BM_BareCsvRead(benchmark::State& state)
{
    static SceneFile file;
    for (auto _ : state)
    {
        Tessel::Csv csv(',');
        csv.open(file.path.c_str());
        std::size_t bytes = 0;
        for (int r = 0; r < csv.getRowCount(); ++r)
            for (int c = 0; c < 64; ++c)
                bytes += csv.getString(r, c, std::string()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_BareCsvRead)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
