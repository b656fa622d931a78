// Log lines per second through a source to the trace file, beside a plain
// fprintf + fflush loop writing lines of the same size. The "ToNull" pair writes
// the same lines to /dev/null: the path's own cost without the file system's.
#include "tessel/log/CTraceFile.h"
#include "tessel/log/LogSource.h"
#include "tessel/log/TraceLogger.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
const char* kText = "GlobalProvider::init chat加载开始 with some payload 12345";

// The program's scratch folder, removed at exit whichever benchmarks ran.
struct BenchDir
{
    BenchDir()
        : path((std::filesystem::temp_directory_path() / ("korv-bench-log-" + std::to_string(::getpid()))).string())
    {
        std::filesystem::create_directories(path);
    }
    ~BenchDir() { std::filesystem::remove_all(path); }
    std::string path;
};

const std::string& benchDir()
{
    static BenchDir dir;
    return dir.path;
}

struct TraceSetup
{
    TraceSetup()
    {
        Tessel::createTraceLogger();
        file.open(benchDir().c_str(), "bench", false);
        // The trace file's first name, made a link to /dev/null before it is opened.
        const std::string nullDir = benchDir() + "/null";
        std::filesystem::create_directories(nullDir);
        std::filesystem::create_symlink("/dev/null", nullDir + "/bench(0).log");
        nullFile.open(nullDir.c_str(), "bench", false);
        // Lines go straight to the file; the client's deferred queue would only add a copy.
        Tessel::setTraceDeferred(false);
    }
    ~TraceSetup()
    {
        use(nullptr);
        Tessel::destroyTraceLogger();
        file.close();
        nullFile.close();
    }
    // One sink at a time.
    void use(Tessel::CTraceFile* sink)
    {
        if (sink == current)
            return;
        if (current)
            Tessel::removeTraceSink(current);
        if (sink)
            Tessel::addTraceSink(sink);
        current = sink;
    }
    Tessel::CTraceFile file;
    Tessel::CTraceFile nullFile;
    Tessel::CTraceFile* current = nullptr;
    Tessel::TraceLogSource source{"<Client>"};
};

TraceSetup& setup()
{
    static TraceSetup s;
    return s;
}

std::FILE* plainFile(bool toNull)
{
    static std::FILE* disk = std::fopen((benchDir() + "/plain.log").c_str(), "w");
    static std::FILE* null = std::fopen("/dev/null", "w");
    return toNull ? null : disk;
}

void traceLines(benchmark::State& state, bool toNull)
{
    TraceSetup& s = setup();
    // Other threads wait at the loop's start until the first has chosen the sink.
    if (state.thread_index() == 0)
        s.use(toNull ? &s.nullFile : &s.file);
    for (auto _ : state)
        s.source.log(5, "Client/src/client/Frame/DriverFrame.cpp", 453, kText);
    state.SetItemsProcessed(state.iterations());
}

void plainLines(benchmark::State& state, bool toNull)
{
    std::FILE* f = plainFile(toNull);
    char line[256];
    for (auto _ : state)
    {
        std::snprintf(line, sizeof line, "E|1216 08:30:05.042|<Client>|DriverFrame.cpp|453|%x|%s\n", 1234u, kText);
        std::fprintf(f, "%s", line);
        std::fflush(f);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TraceSource(benchmark::State& state)
{
    traceLines(state, false);
}

void BM_PlainFprintf(benchmark::State& state)
{
    plainLines(state, false);
}

void BM_TraceSourceToNull(benchmark::State& state)
{
    traceLines(state, true);
}

void BM_PlainFprintfToNull(benchmark::State& state)
{
    plainLines(state, true);
}
} // namespace

BENCHMARK(BM_TraceSource)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_PlainFprintf)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_TraceSourceToNull)->UseRealTime();
BENCHMARK(BM_PlainFprintfToNull)->UseRealTime();

BENCHMARK_MAIN();
