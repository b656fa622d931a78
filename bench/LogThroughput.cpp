// Log lines per second through a source to the trace file, beside a plain
// fprintf + fflush loop writing lines of the same size.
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

std::string benchDir()
{
    static std::string dir = (std::filesystem::temp_directory_path() / ("korv-bench-log-" + std::to_string(::getpid())))
                                 .string();
    return dir;
}

struct TraceSetup
{
    TraceSetup()
    {
        Tessel::createTraceLogger();
        file.open(benchDir().c_str(), "bench", false);
        Tessel::addTraceSink(&file);
        // Lines go straight to the file; the client's deferred queue would only add a copy.
        Tessel::setTraceDeferred(false);
    }
    ~TraceSetup()
    {
        Tessel::removeTraceSink(&file);
        Tessel::destroyTraceLogger();
        file.close();
        std::filesystem::remove_all(benchDir());
    }
    Tessel::CTraceFile file;
    Tessel::TraceLogSource source{"<Client>"};
};

TraceSetup& setup()
{
    static TraceSetup s;
    return s;
}

std::FILE* plainFile()
{
    static std::FILE* f = [] {
        std::filesystem::create_directories(benchDir());
        return std::fopen((benchDir() + "/plain.log").c_str(), "w");
    }();
    return f;
}

void BM_TraceSource(benchmark::State& state)
{
    TraceSetup& s = setup();
    for (auto _ : state)
        s.source.log(5, "Client/src/client/Frame/DriverFrame.cpp", 453, kText);
    state.SetItemsProcessed(state.iterations());
}

void BM_PlainFprintf(benchmark::State& state)
{
    std::FILE* f = plainFile();
    char line[256];
    for (auto _ : state)
    {
        std::snprintf(line, sizeof line, "E|1216 08:30:05.042|<Client>|DriverFrame.cpp|453|%x|%s\n", 1234u, kText);
        std::fprintf(f, "%s", line);
        std::fflush(f);
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_TraceSource)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_PlainFprintf)->Threads(1)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
