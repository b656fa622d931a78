// Header-name tables read with their names matched once per file, beside the
// same load that matches every cell's header against every known name; and
// Skill.dbc through the skill table, beside a bare walk of the same file.
#include "client/skill/SkillCfg.h"
#include "client/tables/LineDataCfg.h"
#include "client/tables/TableReader.h"
#include "dbcwriter/DbcWriter.h"
#include "tessel/cfgreader/TDBCFile.h"
#include "tessel/string/StringUtil.h"

#include "TableBenchSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

namespace
{
const int kLineRows = 10000;
const int kSkillRows = 5000;

std::string lineTable()
{
    static const std::string path = [] {
        std::string p = (benchFolder() / "Line.csv").string();
        std::ofstream out(p, std::ios::binary);
        out << "分线,pk环境,等级,经验奖惩比例（万分比）,描述\nint,int,string,int,string\n";
        for (int i = 0; i < kLineRows; ++i)
            out << i << ',' << (i & 1) << ',' << i % 60 << '#' << 60 + i % 90 << ',' << (i % 21 - 10) * 100
                << ",线路说明" << i << '\n';
        return p;
    }();
    return path;
}

std::string skillTable()
{
    static const std::string path = [] {
        Korv::DbcWriter dbc;
        for (int c = 0; c < 110; ++c)
        {
            const bool text = c == 1 || c == 4 || c == 9 || c == 13 || c == 36 || c == 56 || (c >= 61 && c <= 64) ||
                              c == 66 || c == 88;
            dbc.addField("c" + std::to_string(c), text ? Korv::DbcWriter::String : Korv::DbcWriter::Int);
        }
        for (int i = 1; i <= kSkillRows; ++i)
        {
            std::size_t r = dbc.addRecord();
            dbc.setInt(r, 0, i);
            dbc.setString(r, 1, "技能" + std::to_string(i));
            dbc.setString(r, 4, "一段技能描述文字");
            dbc.setString(r, 9, "1#" + std::to_string(i % 10 + 1));
            dbc.setString(r, 13, "近战");
            dbc.setString(r, 36, "1#10;4#5");
            dbc.setString(r, 56, "1#2");
            dbc.setString(r, 61, "10#20");
            dbc.setString(r, 62, "5#8");
            dbc.setString(r, 66, "2500#1002;1001");
            dbc.setString(r, 88, "1#2#0.5");
            for (int c = 15; c <= 25; ++c)
                dbc.setInt(r, c, 5000 + c);
            dbc.setInt(r, 48, 1);
        }
        std::string p = (benchFolder() / "Skill.dbc").string();
        dbc.write(p);
        return p;
    }();
    return path;
}

// The line table's load with the header compared at every cell.
std::size_t lineTableEveryCell(const char* path)
{
    static const char* const kNames[] = {"分线", "pk环境", "等级", "经验奖惩比例（万分比）", "描述"};
    TableReader t;
    if (!t.open(path))
        return 0;
    std::unordered_map<std::int32_t, LineRecord> lines;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        LineRecord r;
        for (int col = 0; col < t.columnCount(); ++col)
        {
            const char* header = t.columnName(col);
            if (Tessel::StringUtil::compareNoCase(header, kNames[0]) == 0)
                r.lineId = t.getInt(row, col);
            else if (Tessel::StringUtil::compareNoCase(header, kNames[1]) == 0)
                r.pkEnvironment = t.getInt(row, col);
            else if (Tessel::StringUtil::compareNoCase(header, kNames[2]) == 0)
            {
                std::vector<Tessel::String> p = splitCell(t.getString(row, col), "#");
                if (p.size() == 2)
                {
                    r.minLevel = pieceInt(p[0]);
                    r.maxLevel = pieceInt(p[1]);
                }
            }
            else if (Tessel::StringUtil::compareNoCase(header, kNames[3]) == 0)
            {
                r.expRatio = t.getInt(row, col);
                r.expFactor = static_cast<float>(r.expRatio / 10000.0);
            }
            else if (Tessel::StringUtil::compareNoCase(header, kNames[4]) == 0)
                r.description = t.getString(row, col);
        }
        lines[r.lineId] = r;
    }
    return lines.size();
}

void BM_HeaderNamesMatchedOnce(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = lineTable();
    for (auto _ : state)
    {
        LineDataCfg lines;
        lines.createFrom(path.c_str(), nullptr);
        benchmark::DoNotOptimize(lines.getLineMap()->size());
    }
    state.SetItemsProcessed(state.iterations() * kLineRows);
}
BENCHMARK(BM_HeaderNamesMatchedOnce)->Unit(benchmark::kMillisecond);

void BM_HeaderNamesMatchedEveryCell(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = lineTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(lineTableEveryCell(path.c_str()));
    state.SetItemsProcessed(state.iterations() * kLineRows);
}
BENCHMARK(BM_HeaderNamesMatchedEveryCell)->Unit(benchmark::kMillisecond);

void BM_SkillCfgCreate(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = skillTable();
    for (auto _ : state)
    {
        SkillCfg skills;
        skills.create(path.c_str());
        benchmark::DoNotOptimize(skills.size());
    }
    state.SetItemsProcessed(state.iterations() * kSkillRows);
}
BENCHMARK(BM_SkillCfgCreate)->Unit(benchmark::kMillisecond);

// Every field of every record read once with the getter of its stored type.
void BM_BareDbcWalk(benchmark::State& state)
{
    QuietLogs quiet;
    const std::string path = skillTable();
    for (auto _ : state)
    {
        Tessel::TDBCFile file;
        file.openFile(path.c_str());
        std::size_t sum = 0;
        for (unsigned r = 0; r < file.getRecordCount(); ++r)
            for (unsigned f = 0; f < file.getFieldCount(); ++f)
                sum += file.getFieldType(f) == Tessel::TFT_STRING ? file.getString(r, f, "").size()
                                                                   : static_cast<std::size_t>(file.getInt32(r, f, 0));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSkillRows);
}
BENCHMARK(BM_BareDbcWalk)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
