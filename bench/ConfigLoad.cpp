// The registry's client load on a full-size table set (the sample client folder
// with every table ten times as long, a 5,000-row Skill.dbc), beside a bare
// read of the same files: every cell of every CSV and every field of the .dbc.
// Each reports its peak resident memory.
#include "client/tables/ConfigFileMgr.h"
#include "dbcwriter/DbcWriter.h"
#include "tessel/cfgreader/Csv.h"
#include "tessel/cfgreader/TDBCFile.h"
#include "tessel/log/ILogger.h"
#include "tessel/log/LogManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const int kCopies = 10;
const int kSkillRows = 5000;

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Header and type lines, then the data lines repeated.
std::string lengthened(const std::string& text)
{
    std::istringstream in(text);
    std::string line, head, rows;
    int n = 0;
    while (std::getline(in, line))
        (n++ < 2 ? head : rows) += line + "\n";
    std::string out = head;
    for (int i = 0; i < kCopies; ++i)
        out += rows;
    return out;
}

void writeSkillTable(const fs::path& p)
{
    Korv::DbcWriter dbc;
    for (int c = 0; c < 110; ++c)
    {
        const bool text = c == 1 || c == 4 || c == 9 || c == 13 || c == 36 || c == 56 || (c >= 61 && c <= 64);
        dbc.addField("c" + std::to_string(c), text ? Korv::DbcWriter::String : Korv::DbcWriter::Int);
    }
    for (int i = 1; i <= kSkillRows; ++i)
    {
        std::size_t r = dbc.addRecord();
        dbc.setInt(r, 0, i);
        dbc.setString(r, 1, "技能" + std::to_string(i));
        dbc.setString(r, 9, "1#" + std::to_string(i % 10 + 1));
        dbc.setString(r, 13, "近战");
        dbc.setString(r, 36, "1#10;4#5");
        dbc.setString(r, 56, "1#2");
        dbc.setString(r, 61, "10#20");
        dbc.setInt(r, 48, 1);
    }
    dbc.write(p.string());
}

struct Folder
{
    fs::path root;
    std::vector<fs::path> csvFiles;
    fs::path skill;
};

// The sample client folder, lengthened, in a folder of its own.
const Folder& folder()
{
    static const Folder f = [] {
        Folder made;
        made.root = fs::temp_directory_path() / ("korv-bench-config-" + std::to_string(::getpid()));
        for (const auto& entry : fs::recursive_directory_iterator(KORV_CLIENT_DATA))
        {
            if (!entry.is_regular_file())
                continue;
            const fs::path rel = fs::relative(entry.path(), KORV_CLIENT_DATA);
            const fs::path to = made.root / rel;
            fs::create_directories(to.parent_path());
            if (entry.path().extension() == ".csv" && rel.begin()->string() != "config")
            {
                std::ofstream(to, std::ios::binary) << lengthened(readAll(entry.path()));
                made.csvFiles.push_back(to);
            }
            else if (entry.path().extension() != ".dbc")
            {
                fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
            }
        }
        made.skill = made.root / "GameConfig/csv/Skill.dbc";
        writeSkillTable(made.skill);
        return made;
    }();
    static const struct Cleanup
    {
        ~Cleanup() { fs::remove_all(f.root); }
    } cleanup;
    return f;
}

// The loads log only what fails; keep the sources quiet.
struct Quiet : Tessel::ILogger
{
    Quiet() { Tessel::LogManager::instance().registerLogger(this, 6, false); }
    ~Quiet() override { Tessel::LogManager::instance().unregisterLogger(this); }
    void write(int, const char*) override {}
    bool accepts(const char*) override { return true; }
};

// Peak resident memory since the last reset, in MiB.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double statusMiB(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0.0;
}

// The peak over the run and the resident size it started from (run one
// benchmark a process, with --benchmark_filter, for figures of its own).
void reportMemory(benchmark::State& state, double before)
{
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_MiB"] = statusMiB("VmHWM:");
}

void BM_ConfigFileMgrCreate(benchmark::State& state)
{
    Quiet quiet;
    const Folder& f = folder();
    const fs::path old = fs::current_path();
    fs::current_path(f.root);
    resetPeak();
    const double before = statusMiB("VmRSS:");
    for (auto _ : state)
    {
        ConfigFileMgr tables;
        benchmark::DoNotOptimize(tables.create());
    }
    reportMemory(state, before);
    fs::current_path(old);
}
BENCHMARK(BM_ConfigFileMgrCreate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareReadOfTheSameFiles(benchmark::State& state)
{
    Quiet quiet;
    const Folder& f = folder();
    static const std::string none;
    resetPeak();
    const double before = statusMiB("VmRSS:");
    for (auto _ : state)
    {
        std::size_t bytes = 0;
        for (const fs::path& p : f.csvFiles)
        {
            Tessel::Csv csv(',');
            if (!csv.open(p.c_str()))
                continue;
            for (int r = 0; r < csv.getRowCount(); ++r)
                for (int c = 0; c < csv.getColumnCount(); ++c)
                    bytes += csv.getString(r, c, none).size();
        }
        Tessel::TDBCFile dbc;
        if (dbc.openFile(f.skill.c_str()))
            for (unsigned r = 0; r < dbc.getRecordCount(); ++r)
                for (unsigned c = 0; c < dbc.getFieldCount(); ++c)
                    bytes += dbc.getFieldType(c) == Tessel::TFT_STRING ? dbc.getString(r, c, none).size()
                                                                       : static_cast<std::size_t>(dbc.getInt32(r, c, 0));
        benchmark::DoNotOptimize(bytes);
    }
    reportMemory(state, before);
}
BENCHMARK(BM_BareReadOfTheSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
