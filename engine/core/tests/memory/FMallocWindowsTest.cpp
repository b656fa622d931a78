#include "engine/core/memory/FMallocWindows.h"
#include "engine/core/exception/CrashException.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <new>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "../../src/memory/LeakCheckRegions.h"
#ifdef KORV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

using Ogre::FMallocWindows;

namespace
{
class PooledAllocator : public ::testing::Test
{
protected:
    void SetUp() override { heap.init(); }

    FMallocWindows heap;
};

std::size_t pageRounded(std::size_t bytes)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

TEST(PooledAllocatorTables, FortyThreeSizeClassesUpTo32K)
{
    const std::size_t expected[] = {8, 10, 12, 16, 32, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    for (std::size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
        EXPECT_EQ(FMallocWindows::getTableBlockSize(i), expected[i]) << "table " << i;
    EXPECT_EQ(FMallocWindows::getTableBlockSize(39), 20480u);
    EXPECT_EQ(FMallocWindows::getTableBlockSize(40), 24576u);
    EXPECT_EQ(FMallocWindows::getTableBlockSize(41), 28672u);
    EXPECT_EQ(FMallocWindows::getTableBlockSize(42), 32768u);
}

TEST_F(PooledAllocator, RequestSizesMapToTheirBlockSize)
{
    const struct
    {
        std::size_t request;
        std::size_t block;
    } cases[] = {{0, 8},   {1, 8},   {8, 8},       {9, 10},        {10, 10},       {11, 12},
                 {13, 16}, {33, 48}, {4097, 5120}, {32767, 32768}, {32768, 32768}, {32769, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(heap.getBlockSizeFor(c.request), c.block) << c.request;
        const auto before = heap.getStats();
        void* block = heap.alloc(c.request);
        ASSERT_NE(block, nullptr);
        const auto after = heap.getStats();
        // Pool blocks count their block size as used, large blocks the request.
        EXPECT_EQ(after.usedCurrent - before.usedCurrent, c.block ? c.block : c.request) << c.request;
        heap.free(block);
    }
    EXPECT_EQ(heap.getStats().usedCurrent, 0u);
    heap.releaseThreadCache();
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
}

TEST_F(PooledAllocator, LargeBlockHasPagesOfItsOwn)
{
    void* block = heap.alloc(32769);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heap.getStats().osCurrent, pageRounded(32769));
    std::memset(block, 0x5A, 32769);
    heap.free(block);
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
    EXPECT_EQ(heap.getStats().currentAllocs, 0u);
}

TEST_F(PooledAllocator, FreeingThePoolsLastBlockReturnsItsPages)
{
    void* first = heap.alloc(64);
    void* second = heap.alloc(64);
    EXPECT_EQ(heap.getStats().osCurrent, pageRounded(1024 * 64));
    heap.free(first);
    heap.free(second);
    // Both are free, but wait in the thread's cache until it gives them back.
    EXPECT_EQ(heap.getStats().usedCurrent, 0u);
    EXPECT_EQ(heap.getStats().osCurrent, pageRounded(1024 * 64));
    heap.releaseThreadCache();
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
    EXPECT_EQ(heap.getStats().osPeak, pageRounded(1024 * 64));
    EXPECT_EQ(heap.getStats().totalAllocs, 2u);
}

TEST_F(PooledAllocator, BlocksAreAlignedForWhatFitsThem)
{
    // Anything that fits a block (an 8-byte value in a 10-byte block) must be aligned
    // for its type; from 16 bytes up, blocks keep the heap's 16-byte alignment.
    for (std::size_t size :
         {1u, 8u, 9u, 10u, 11u, 12u, 13u, 16u, 24u, 40u, 48u, 72u, 100u, 5000u, 32768u, 40000u})
    {
        const std::size_t alignment = size >= 16 ? 16 : size >= 8 ? 8 : 1;
        std::vector<void*> blocks;
        for (int i = 0; i < 50; ++i)
        {
            blocks.push_back(heap.alloc(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % alignment, 0u) << "size " << size;
        }
        for (void* block : blocks)
            heap.free(block);
    }
}

TEST_F(PooledAllocator, BlocksAreDistinctAcrossPoolsAndSurviveAnyFreeOrder)
{
    // 3,000 blocks of 48 bytes fill more than two pools.
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 3000; ++i)
    {
        unsigned char* block = static_cast<unsigned char*>(heap.alloc(40));
        std::memset(block, i & 0xFF, 40);
        blocks.push_back(block);
    }
    EXPECT_GE(heap.getStats().osCurrent, 3 * pageRounded(1365 * 48));
    heap.heapCheck();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_EQ(blocks[i][39], static_cast<unsigned char>(i & 0xFF)) << "block " << i << " was overwritten";

    std::mt19937 random(7);
    std::shuffle(blocks.begin(), blocks.end(), random);
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        heap.free(blocks[i]);
        if (i % 500 == 0)
            heap.heapCheck();
    }
    heap.releaseThreadCache();
    const auto stats = heap.getStats();
    EXPECT_EQ(stats.currentAllocs, 0u);
    EXPECT_EQ(stats.usedCurrent, 0u);
    EXPECT_EQ(stats.osCurrent, 0u);
}

TEST_F(PooledAllocator, BlocksGivenBackInAnyOrderComeOutAgainWhole)
{
    // Half the blocks go back to their pools in one order, as many come out again: no
    // block is handed out twice or overlaps a live one, and each stays guarded against
    // a second free. Block sizes with one, two, six and sixty-four bytes between the
    // held marks of neighbours.
    enum class Order
    {
        Ascending,
        Descending,
        Shuffled
    };
    for (std::size_t size : {8u, 10u, 48u, 4096u})
    {
        for (Order order : {Order::Ascending, Order::Descending, Order::Shuffled})
        {
            const std::string where = "size " + std::to_string(size) + " order " + std::to_string(int(order));
            std::vector<unsigned char*> blocks;
            for (int i = 0; i < 600; ++i)
            {
                blocks.push_back(static_cast<unsigned char*>(heap.alloc(size)));
                std::memset(blocks.back(), i & 0xFF, size);
            }
            std::vector<unsigned char*> kept, returned;
            for (std::size_t i = 0; i < blocks.size(); ++i)
                (i % 3 == 0 ? kept : returned).push_back(blocks[i]);
            if (order == Order::Descending)
                std::reverse(returned.begin(), returned.end());
            if (order == Order::Shuffled)
                std::shuffle(returned.begin(), returned.end(), std::mt19937(11));
            for (unsigned char* block : returned)
                heap.free(block);
            heap.releaseThreadCache();
            heap.heapCheck();

            std::vector<unsigned char*> again;
            for (std::size_t i = 0; i < returned.size(); ++i)
            {
                again.push_back(static_cast<unsigned char*>(heap.alloc(size)));
                std::memset(again.back(), 0xA5, size);
            }
            std::vector<unsigned char*> all = kept;
            all.insert(all.end(), again.begin(), again.end());
            std::sort(all.begin(), all.end());
            for (std::size_t i = 1; i < all.size(); ++i)
                ASSERT_GE(all[i] - all[i - 1], std::ptrdiff_t(size)) << where;
            for (std::size_t i = 0; i < kept.size(); ++i)
                ASSERT_EQ(kept[i][size - 1], static_cast<unsigned char>((3 * i) & 0xFF)) << where;

            heap.free(again.back());
            EXPECT_THROW(heap.free(again.back()), Ogre::InternalErrorException) << where;
            again.pop_back();
            for (unsigned char* block : kept)
                heap.free(block);
            for (unsigned char* block : again)
                heap.free(block);
            heap.releaseThreadCache();
            heap.heapCheck();
            const auto stats = heap.getStats();
            EXPECT_EQ(stats.currentAllocs, 0u) << where;
            EXPECT_EQ(stats.osCurrent, 0u) << where;
        }
    }
}

TEST_F(PooledAllocator, ReallocKeepsMovesAndFrees)
{
    char* block = static_cast<char*>(heap.realloc(nullptr, 20)); // null: an allocation
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "0123456789012345678", 20);
    EXPECT_EQ(heap.realloc(block, 30), block); // same 32-byte table

    char* moved = static_cast<char*>(heap.realloc(block, 100));
    EXPECT_NE(moved, block);
    EXPECT_STREQ(moved, "0123456789012345678");

    char* shrunk = static_cast<char*>(heap.realloc(moved, 10)); // another table: moved
    EXPECT_NE(shrunk, moved);
    EXPECT_EQ(std::memcmp(shrunk, "0123456789", 10), 0);

    EXPECT_EQ(heap.realloc(shrunk, 0), nullptr);
    EXPECT_EQ(heap.getStats().currentAllocs, 0u);
}

TEST_F(PooledAllocator, LargeBlockShrinksInPlaceByUpToAThird)
{
    const std::size_t bytes = pageRounded(90000);
    char* block = static_cast<char*>(heap.alloc(bytes));
    block[0] = 'k';
    EXPECT_EQ(heap.realloc(block, bytes * 2 / 3 + 1), block);
    EXPECT_EQ(heap.getStats().usedCurrent, bytes * 2 / 3 + 1);
    char* moved = static_cast<char*>(heap.realloc(block, bytes / 2));
    EXPECT_NE(moved, block);
    EXPECT_EQ(moved[0], 'k');
    heap.free(moved);
    EXPECT_EQ(heap.getStats().usedCurrent, 0u);
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
}

TEST_F(PooledAllocator, RefusedPagesRaiseCrashExceptionAndChangeNothing)
{
    void* keep = heap.alloc(16);
    const auto before = heap.getStats();
    try
    {
        heap.alloc(std::size_t(1) << 50);
        FAIL() << "no exception";
    }
    catch (const Ogre::CrashException& e)
    {
        EXPECT_EQ(e.getNumber(), 12);
        EXPECT_EQ(e.getSource(), "MallocWindows");
        EXPECT_EQ(e.getDescription().rfind("内存不足，无法分配大小：Size:", 0), 0u) << e.getDescription();
        EXPECT_NE(e.getDescription().find("\tPageSize: "), std::string::npos);
        EXPECT_LT(e.getDescription().size(), 1024u);
    }
    const auto after = heap.getStats();
    EXPECT_EQ(after.currentAllocs, before.currentAllocs);
    EXPECT_EQ(after.totalAllocs, before.totalAllocs);
    EXPECT_EQ(after.osCurrent, before.osCurrent);
    heap.free(keep);
}

TEST_F(PooledAllocator, MisuseRaisesInternalError)
{
    EXPECT_THROW(heap.init(), Ogre::InternalErrorException);
    int local = 0;
    try
    {
        heap.free(&local);
        FAIL() << "a block the allocator never gave out was accepted";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ(e.getSource(), "MallocWindowsCheck");
        EXPECT_EQ(e.getDescription(), "检查到错误");
    }
    heap.exit();
    EXPECT_THROW(heap.exit(), Ogre::InternalErrorException);
    heap.init();
}

TEST_F(PooledAllocator, FreeingABlockTwiceRaisesInternalErrorAndKeepsItsPool)
{
    // The second free finds the block in the thread's cache, back in its pool, or is
    // not the start of a block at all; the pool and its live block stay either way.
    enum class Where
    {
        InCache,
        InPool,
        Interior
    };
    for (Where where : {Where::InCache, Where::InPool, Where::Interior})
    {
        char* live = static_cast<char*>(heap.alloc(48));
        char* victim = static_cast<char*>(heap.alloc(48));
        std::memset(live, 0x3C, 48);
        if (where == Where::Interior)
        {
            EXPECT_THROW(heap.free(victim + 8), Ogre::InternalErrorException);
            heap.free(victim);
        }
        else
        {
            heap.free(victim);
            if (where == Where::InPool)
                heap.releaseThreadCache();
            EXPECT_THROW(heap.free(victim), Ogre::InternalErrorException) << int(where);
            EXPECT_THROW(heap.realloc(victim, 100), Ogre::InternalErrorException) << int(where);
        }
        heap.releaseThreadCache();
        EXPECT_EQ(heap.getStats().osCurrent, pageRounded(1365 * 48)) << int(where);
        EXPECT_EQ(heap.getStats().currentAllocs, 1u) << int(where);
        heap.heapCheck();
        EXPECT_EQ(live[47], 0x3C);
        heap.free(live);
        heap.releaseThreadCache();
        EXPECT_EQ(heap.getStats().osCurrent, 0u);
    }
}

TEST_F(PooledAllocator, AnAddressStartingNoBlockIsRefused)
{
    // Inside a block, in the gap a 10-byte block leaves before the next 16-byte step,
    // and in the bytes past a 48-byte pool's last block (a multiple of the block size).
    const struct
    {
        std::size_t size;
        std::ptrdiff_t at; // from the block; -1: the pool's tail
    } cases[] = {{8, 4}, {10, 8}, {48, 8}, {48, -1}, {4096, 2048}};
    for (const auto& c : cases)
    {
        char* block = static_cast<char*>(heap.alloc(c.size));
        char* pool = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(block) &
                                             ~std::uintptr_t(FMallocWindows::POOL_SPAN - 1));
        char* bad = c.at < 0 ? pool + 1365 * 48 : block + c.at;
        EXPECT_THROW(heap.free(bad), Ogre::InternalErrorException) << c.size << " at " << c.at;
        EXPECT_EQ(heap.getStats().currentAllocs, 1u) << c.size;
        heap.free(block);
        heap.releaseThreadCache();
        heap.heapCheck();
        EXPECT_EQ(heap.getStats().osCurrent, 0u) << c.size;
    }
}

TEST_F(PooledAllocator, CountsAreExactWhileBlocksWaitInThreadCaches)
{
    // Blocks allocated on one thread and freed on another: every thread's counts add up.
    std::vector<void*> blocks;
    std::thread([&]
                {
                    for (int i = 0; i < 500; ++i)
                        blocks.push_back(heap.alloc(100 + i % 3000));
                })
        .join();
    auto stats = heap.getStats();
    EXPECT_EQ(stats.currentAllocs, 500u);
    EXPECT_EQ(stats.totalAllocs, 500u);
    std::uint64_t used = 0;
    for (int i = 0; i < 500; ++i)
        used += heap.getBlockSizeFor(100 + i % 3000);
    EXPECT_EQ(stats.usedCurrent, used);
    EXPECT_EQ(stats.usedPeak, used);

    for (std::size_t i = 0; i < blocks.size(); i += 2)
        heap.free(blocks[i]);
    stats = heap.getStats();
    EXPECT_EQ(stats.currentAllocs, 250u);
    EXPECT_EQ(stats.totalAllocs, 500u);
    for (std::size_t i = 1; i < blocks.size(); i += 2)
        heap.free(blocks[i]);
    stats = heap.getStats();
    EXPECT_EQ(stats.currentAllocs, 0u);
    EXPECT_EQ(stats.usedCurrent, 0u);
    EXPECT_EQ(stats.usedPeak, used);
    heap.releaseThreadCache();
    heap.heapCheck();
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
}

TEST(PooledAllocatorThreads, AThreadOutlivingItsAllocatorStartsAfreshWithTheNext)
{
    // A worker keeps caches of two allocators built one after another at one address;
    // the first one's cache must not serve the second.
    alignas(FMallocWindows) static unsigned char storage[sizeof(FMallocWindows)];
    std::mutex m;
    std::condition_variable cv;
    int step = 0;
    FMallocWindows* heap = nullptr;
    auto waitFor = [&](int s)
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return step == s; });
    };
    auto advance = [&]
    {
        std::lock_guard<std::mutex> lock(m);
        ++step;
        cv.notify_all();
    };
    std::thread worker(
        [&]
        {
            for (int round = 0; round < 2; ++round)
            {
                waitFor(2 * round + 1);
                std::vector<void*> blocks;
                for (int i = 0; i < 200; ++i)
                    blocks.push_back(heap->alloc(64));
                for (void* block : blocks)
                    heap->free(block);
                advance();
            }
        });
    for (int round = 0; round < 2; ++round)
    {
        heap = new (storage) FMallocWindows;
        heap->init();
        advance();
        waitFor(2 * round + 2);
        const auto stats = heap->getStats();
        EXPECT_EQ(stats.totalAllocs, 200u) << round;
        EXPECT_EQ(stats.currentAllocs, 0u) << round;
        heap->~FMallocWindows();
    }
    worker.join();
}

TEST_F(PooledAllocator, AnEndingThreadGivesItsCacheBack)
{
    std::thread([this]
                {
                    std::vector<void*> blocks;
                    for (std::size_t size : {8u, 16u, 200u, 4096u, 32768u})
                        for (int i = 0; i < 100; ++i)
                            blocks.push_back(heap.alloc(size));
                    for (void* block : blocks)
                        heap.free(block);
                })
        .join();
    const auto stats = heap.getStats();
    EXPECT_EQ(stats.osCurrent, 0u);
    EXPECT_EQ(stats.currentAllocs, 0u);
    EXPECT_EQ(stats.totalAllocs, 500u);
    heap.heapCheck();
}

std::vector<std::string> readLines(const char* path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(PooledAllocator, DumpWritesTheHeapReport)
{
    EngineTest::ScopedWorkDir dir;
    ASSERT_EQ(mkdir("log", 0755), 0);
    void* a = heap.alloc(16);
    void* b = heap.alloc(16);
    heap.dumpAllocations();
    heap.free(a);
    heap.free(b);

    const std::vector<std::string> lines = readLines("log/MemoryState.log");
    ASSERT_EQ(lines.size(), 6u + FMallocWindows::POOL_TABLE_COUNT + 1u);
    EXPECT_EQ(lines[0], "Memory Allocation Status");
    EXPECT_EQ(lines[1].rfind("Curr Memory ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Peak Memory ", 0), 0u);
    EXPECT_EQ(lines[3], "Allocs           2 Current /      2 Total");
    EXPECT_EQ(lines[4], "Block Size Num Pools Cur Allocs Total Allocs 占用内存 浪费内存  利用率");
    EXPECT_EQ(lines[5], "---------- --------- ---------- ------------ -------- --------- ----------");
    // An empty table reports full use; the 16-byte table one pool with two blocks.
    EXPECT_EQ(lines[6], "         8         0          0           0K       0K        0K    100.00%");
    EXPECT_EQ(lines[9], "        16         1          2           0K      64K       63K      0.05%");
    EXPECT_EQ(lines.back().rfind("BlkOverall         1          2           0K      64K       63K", 0), 0u)
        << lines.back();
}

TEST_F(PooledAllocator, DumpWithoutLogFolderWritesNothing)
{
    EngineTest::ScopedWorkDir dir;
    heap.dumpAllocations();
    EXPECT_FALSE(std::ifstream("log/MemoryState.log").good());
}

TEST_F(PooledAllocator, StatisticsStayWholeWhileThreadsEnd)
{
    // An ending thread moves its cache's counts into the allocator's own; a reader
    // between the two must see them on one side or the other, never on neither.
    // Workers run in batches, so that several end at once, each making MADE 64-byte
    // blocks and keeping KEPT of them, until the reader has read a few hundred times
    // and 512 threads have ended (within a bound).
    constexpr std::uint64_t MADE = 50;
    constexpr std::uint64_t KEPT = 5;
    constexpr int READS = 300;
    constexpr std::uint64_t MIN_BATCHES = 64;
    constexpr std::uint64_t MAX_BATCHES = 4000;
    constexpr int BATCH = 8;
    // Counts read while a worker allocates and frees may be torn, as for any thread at
    // work; read while workers only start or end, they must be exact.
    std::atomic<std::uint64_t> started{0};
    std::atomic<std::uint64_t> finished{0};
    std::atomic<bool> done{false};
    std::atomic<int> faults{0};
    std::atomic<int> reads{0};
    std::atomic<int> quietReads{0};
    std::thread reader(
        [&]
        {
            std::uint64_t lastTotal = 0;
            while (!done.load() && faults < 5)
            {
                const std::uint64_t before = finished.load();
                const bool quietBefore = started.load() == before;
                const auto stats = heap.getStats();
                ++reads;
                // Totals only grow, whatever the workers do.
                if (stats.totalAllocs < lastTotal)
                {
                    ADD_FAILURE() << "total " << stats.totalAllocs << " after " << lastTotal;
                    ++faults;
                }
                lastTotal = stats.totalAllocs;
                if (!quietBefore || started.load() != before || finished.load() != before)
                    continue;
                ++quietReads;
                if (stats.totalAllocs != before * MADE || stats.currentAllocs != before * KEPT ||
                    stats.usedCurrent != before * KEPT * 64)
                {
                    ADD_FAILURE() << "after " << before << " workers: total " << stats.totalAllocs << ", current "
                                  << stats.currentAllocs << ", used " << stats.usedCurrent;
                    ++faults;
                }
            }
        });
    std::vector<void*> kept[BATCH];
    for (std::uint64_t b = 0; b < MAX_BATCHES && (b < MIN_BATCHES || reads < READS) && faults < 5; ++b)
    {
        std::thread workers[BATCH];
        for (int w = 0; w < BATCH; ++w)
        {
            workers[w] = std::thread(
                [&, w]
                {
                    ++started;
                    std::vector<void*> blocks;
                    for (std::uint64_t i = 0; i < MADE; ++i)
                        blocks.push_back(heap.alloc(64));
                    for (std::uint64_t i = KEPT; i < MADE; ++i)
                        heap.free(blocks[i]);
                    kept[w].insert(kept[w].end(), blocks.begin(), blocks.begin() + KEPT);
                    ++finished;
                });
        }
        for (std::thread& worker : workers)
            worker.join();
    }
    done = true;
    reader.join();
    EXPECT_GT(quietReads.load(), 0);
    const auto stats = heap.getStats();
    EXPECT_EQ(stats.totalAllocs, finished * MADE);
    EXPECT_EQ(stats.currentAllocs, finished * KEPT);
    for (const auto& blocks : kept)
        for (void* block : blocks)
            heap.free(block);
    heap.releaseThreadCache();
    EXPECT_EQ(heap.getStats().currentAllocs, 0u);
    EXPECT_EQ(heap.getStats().usedCurrent, 0u);
    heap.heapCheck();
}

TEST_F(PooledAllocator, ThreadsShareTheTablesSafely)
{
    auto work = [this](unsigned seed)
    {
        std::mt19937 random(seed);
        std::vector<std::pair<unsigned char*, std::size_t>> held;
        for (int i = 0; i < 4000; ++i)
        {
            if (held.size() < 64 && (random() & 1))
            {
                const std::size_t size = random() % 2000;
                unsigned char* block = static_cast<unsigned char*>(heap.alloc(size));
                std::memset(block, seed & 0xFF, size);
                held.emplace_back(block, size);
            }
            else if (!held.empty())
            {
                auto entry = held.back();
                held.pop_back();
                for (std::size_t k = 0; k < entry.second; ++k)
                    ASSERT_EQ(entry.first[k], seed & 0xFF);
                heap.free(entry.first);
            }
        }
        for (auto& entry : held)
            heap.free(entry.first);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 8; ++t)
        threads.emplace_back(work, t + 1);
    for (auto& thread : threads)
        thread.join();
    heap.heapCheck();
    EXPECT_EQ(heap.getStats().currentAllocs, 0u);
    EXPECT_EQ(heap.getStats().osCurrent, 0u);
}

TEST_F(PooledAllocator, OppositeResizesOnTwoThreadsDoNotDeadlock)
{
    // One thread moves blocks from the 16-byte to the 1024-byte table, the other the
    // other way round; holding a table's lock across the move would deadlock them.
    auto work = [this](std::size_t from, std::size_t to)
    {
        for (int i = 0; i < 20000; ++i)
        {
            void* block = heap.alloc(from);
            block = heap.realloc(block, to);
            heap.free(block);
        }
    };
    // Resident blocks keep both pools, so the loop does not map and unmap pages.
    void* small = heap.alloc(16);
    void* large = heap.alloc(1024);
    std::thread up(work, 16, 1024);
    std::thread down(work, 1024, 16);
    up.join();
    down.join();
    heap.free(small);
    heap.free(large);
    EXPECT_EQ(heap.getStats().currentAllocs, 0u);
}
} // namespace

namespace
{
TEST_F(PooledAllocator, HeapBlocksReferencedOnlyFromItsBlocksAreNoLeaks)
{
#ifndef KORV_LEAK_CHECKED
    GTEST_SKIP() << "no leak checker in this build";
#else
    // A pool block and a large block each hold the only pointer to a heap block. They
    // are filled on a thread that has ended, so no stack or register still holds it.
    void** small = static_cast<void**>(heap.alloc(64));
    void** large = static_cast<void**>(heap.alloc(1 << 20));
    std::thread([&] {
        *small = std::malloc(40);
        *large = std::malloc(40);
    }).join();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    std::free(*small);
    std::free(*large);
    heap.free(small);
    heap.free(large);
#endif
}
} // namespace
