// Interning names: the engine's name pool against a mutex and a std::unordered_map with
// the same case-insensitive matching, on 1 and 8 threads.
#include "engine/core/name/TOgreName.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int NAME_COUNT = 8192;

const std::vector<std::string>& texts()
{
    static const std::vector<std::string> all = []
    {
        std::vector<std::string> made;
        for (int i = 0; i < NAME_COUNT; ++i)
            made.push_back("BenchName_" + std::to_string(i) + "_Mesh");
        return made;
    }();
    return all;
}

struct NoCaseHash
{
    std::size_t operator()(const std::string& text) const
    {
        std::size_t hash = 14695981039346656037ull;
        for (unsigned char c : text)
            hash = (hash ^ static_cast<unsigned char>(std::toupper(c))) * 1099511628211ull;
        return hash;
    }
};

struct NoCaseEqual
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(a[i])) !=
                std::toupper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

class MapPool
{
public:
    std::int32_t intern(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(mLock);
        auto found = mIndex.find(text);
        if (found != mIndex.end())
            return found->second;
        const std::int32_t index = static_cast<std::int32_t>(mIndex.size());
        mIndex.emplace(text, index);
        return index;
    }

private:
    std::mutex mLock;
    std::unordered_map<std::string, std::int32_t, NoCaseHash, NoCaseEqual> mIndex;
};

MapPool& mapPool()
{
    static MapPool pool;
    return pool;
}

void namePool(benchmark::State& state)
{
    const auto& all = texts();
    std::size_t next = static_cast<std::size_t>(state.thread_index()) * 997;
    for (auto _ : state)
    {
        Ogre::TOgreName name(all[next++ % NAME_COUNT]);
        benchmark::DoNotOptimize(name);
    }
    state.SetItemsProcessed(state.iterations());
}

void mutexMap(benchmark::State& state)
{
    const auto& all = texts();
    std::size_t next = static_cast<std::size_t>(state.thread_index()) * 997;
    for (auto _ : state)
        benchmark::DoNotOptimize(mapPool().intern(all[next++ % NAME_COUNT]));
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(namePool)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(mutexMap)->Threads(1)->Threads(8)->UseRealTime();

BENCHMARK_MAIN();
