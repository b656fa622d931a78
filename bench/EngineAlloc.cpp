// Engine allocator against glibc malloc: allocate and free batches of one size class,
// on 1 and 8 threads. Second argument 0: one block stays live, so a batch that spans
// several pools could empty and refill them (the pooled allocator gives an empty pool's
// pages back at once, once its blocks are back from the thread caches); 1: live blocks
// are spread over every pool the batch uses, so no pool empties.
#include "engine/core/memory/EngineMemory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
constexpr int BATCH = 32;

template <void* (*Alloc)(std::size_t), void (*Free)(void*)> void allocFreeBatches(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    std::vector<void*> live;
    if (state.range(1))
    {
        for (int i = 0; i < 2 * BATCH; ++i)
            live.push_back(Alloc(size));
        for (int i = 0; i < 2 * BATCH; i += 2)
            Free(live[i]);
        for (int i = 0; i < BATCH; ++i)
            live[i] = live[2 * i + 1];
        live.resize(BATCH);
    }
    else
        live.push_back(Alloc(size));

    void* blocks[BATCH];
    for (auto _ : state)
    {
        for (int i = 0; i < BATCH; ++i)
            blocks[i] = Alloc(size);
        benchmark::ClobberMemory();
        for (int i = BATCH - 1; i >= 0; --i)
            Free(blocks[i]);
    }
    for (void* block : live)
        Free(block);
    state.SetItemsProcessed(state.iterations() * BATCH);
}

void* glibcMalloc(std::size_t size)
{
    return std::malloc(size);
}

void glibcFree(void* block)
{
    std::free(block);
}

void sizeClasses(benchmark::internal::Benchmark* bench)
{
    for (int warm : {0, 1})
        for (int size : {8, 10, 16, 48, 128, 1024, 4096, 32768, 65536})
            bench->Args({size, warm});
    bench->ArgNames({"size", "spread"})->Threads(1)->Threads(8)->UseRealTime();
}
} // namespace

BENCHMARK_TEMPLATE(allocFreeBatches, Ogre::engineMalloc, Ogre::engineFree)
    ->Name("engineMalloc")
    ->Apply(sizeClasses);
BENCHMARK_TEMPLATE(allocFreeBatches, glibcMalloc, glibcFree)->Name("glibcMalloc")->Apply(sizeClasses);

BENCHMARK_MAIN();
