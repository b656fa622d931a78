#include "../event/LogCapture.h"
#include "tessel/memory/MemPoolFix_S.h"
#include "tessel/memory/MemPool_M.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using Tessel::MemPool_M;
using Tessel::MemPoolFix_S;

namespace
{
struct Pool
{
    explicit Pool(MemPool_M::Flavour flavour) : pool(flavour) { EXPECT_TRUE(pool.Init()); }
    MemPool_M pool;
};
} // namespace

TEST(MemPool, ZeroBytesGetTheSmallestClassAndMemoryIsAligned)
{
    for (auto flavour : {MemPool_M::ThreadSafe, MemPool_M::Plain})
    {
        Pool p(flavour);
        void* a = p.pool.alloc(0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(MemPool_M::blockSize(a), 1u);
        for (std::uint32_t size : {1u, 3u, 12u, 100u, 4097u})
        {
            void* b = p.pool.alloc(size);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 8, 0u) << size;
            EXPECT_EQ(MemPool_M::blockSize(b), size);
            p.pool.free(b);
        }
        p.pool.free(a);
    }
}

TEST(MemPool, ThreadSafeClassTwoCarvesOnePageIntoExactly256Blocks)
{
    Pool p(MemPool_M::ThreadSafe);
    EXPECT_EQ(p.pool.strideOf(p.pool.classOf(24)), 32u);
    std::set<void*> blocks;
    blocks.insert(p.pool.alloc(24));
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    EXPECT_EQ(p.pool.getTotalPageBytes(), 8192u);
    for (int i = 0; i < 255; ++i)
        blocks.insert(p.pool.alloc(17 + i % 8));
    EXPECT_EQ(blocks.size(), 256u);
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    blocks.insert(p.pool.alloc(24));
    EXPECT_EQ(p.pool.getPageCount(), 2u);
    // Released blocks are reused before any new page.
    for (void* b : blocks)
        p.pool.free(b);
    for (int i = 0; i < 257; ++i)
        p.pool.alloc(24);
    EXPECT_EQ(p.pool.getPageCount(), 2u);
}

TEST(MemPool, LargestPooledRequestAndLeftoversGoToTheSmallClasses)
{
    Pool p(MemPool_M::ThreadSafe);
    void* big = p.pool.alloc(1048576);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    EXPECT_EQ(p.pool.getTotalPageBytes(), 129u * 8192u);
    // The 8184-byte leftover already holds blocks of classes 0 to 3.
    for (std::uint32_t size : {8u, 16u, 24u, 32u, 8u})
        ASSERT_NE(p.pool.alloc(size), nullptr);
    EXPECT_EQ(p.pool.getPageCount(), 1u);

    void* huge = p.pool.alloc(1048577);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    EXPECT_EQ(MemPool_M::blockSize(huge), 1048577u);
    p.pool.free(huge);
    p.pool.free(big);
}

TEST(MemPool, PlainFlavourUsesFourByteClasses)
{
    Pool p(MemPool_M::Plain);
    EXPECT_EQ(p.pool.classOf(100), 24u);
    EXPECT_EQ(p.pool.classOf(4), 0u);
    EXPECT_EQ(p.pool.classOf(5), 1u);
    // 8-aligned strides: 100 + 8 -> 112, so a page holds 73 blocks and a 16-byte leftover.
    EXPECT_EQ(p.pool.strideOf(24), 112u);
    for (int i = 0; i < 73; ++i)
        ASSERT_NE(p.pool.alloc(97 + i % 4), nullptr);
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    ASSERT_NE(p.pool.alloc(4), nullptr); // from the leftover
    EXPECT_EQ(p.pool.getPageCount(), 1u);
    p.pool.alloc(100);
    EXPECT_EQ(p.pool.getPageCount(), 2u);
}

TEST(MemPool, ForeignOrDamagedBlocksAreReportedAndKept)
{
    Pool a(MemPool_M::Plain);
    Pool b(MemPool_M::Plain);
    void* block = a.pool.alloc(40);
    LogCapture log;
    b.pool.free(block);
    EXPECT_EQ(log.count("MemPool_M::free ptr["), 1);
    // Not entered into b's lists: b hands out other memory for the same class.
    void* fromB = b.pool.alloc(40);
    EXPECT_NE(fromB, block);
    // Still a's block, and a takes it back.
    a.pool.free(block);
    EXPECT_EQ(a.pool.alloc(40), block);

    // A zeroed size in the header is refused too.
    void* damaged = a.pool.alloc(40);
    *reinterpret_cast<std::uint32_t*>(static_cast<char*>(damaged) - MemPool_M::HeaderSize) = 0;
    a.pool.free(damaged);
    EXPECT_EQ(log.count("pEntryHead->nSize[0]"), 1);
    a.pool.free(nullptr);
}

TEST(MemPool, ThreadSafeFlavourServesManyThreads)
{
    Pool p(MemPool_M::ThreadSafe);
    std::atomic<int> errors{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                std::vector<std::uint32_t*> held;
                for (int round = 0; round < 2000; ++round)
                {
                    auto* q = static_cast<std::uint32_t*>(p.pool.alloc(16 + (round % 3) * 8));
                    *q = std::uint32_t(t * 100000 + round);
                    held.push_back(q);
                    if (held.size() > 16)
                    {
                        for (auto* h : held)
                            if (*h / 100000 != std::uint32_t(t))
                                ++errors;
                        for (auto* h : held)
                            p.pool.free(h);
                        held.clear();
                    }
                }
                for (auto* h : held)
                    p.pool.free(h);
            });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(errors.load(), 0);
}

TEST(MemPoolFix, SizesStridesAndOwnership)
{
    struct Case
    {
        std::uint32_t request;
        bool ok;
        std::uint32_t size;
    };
    for (const Case& c : {Case{0, true, 4}, Case{10, true, 12}, Case{255, true, 256}, Case{257, false, 0}})
    {
        MemPoolFix_S pool;
        EXPECT_EQ(pool.Init(c.request), c.ok) << c.request;
        EXPECT_EQ(pool.getDataSize(), c.size) << c.request;
    }
    MemPoolFix_S pool;
    ASSERT_TRUE(pool.Init(10));
    EXPECT_FALSE(pool.Init(20));
    EXPECT_EQ(pool.getStride(), 24u);
    std::set<void*> blocks;
    for (int i = 0; i < 8192 / 24; ++i)
        blocks.insert(pool.alloc());
    EXPECT_EQ(blocks.size(), std::size_t(8192 / 24));
    EXPECT_EQ(pool.getTotalPageBytes(), 8192u);
    void* extra = pool.alloc();
    EXPECT_EQ(pool.getTotalPageBytes(), 16384u);

    MemPoolFix_S other;
    other.Init(10);
    LogCapture log;
    other.free(extra);
    EXPECT_EQ(log.count("MemPool_M::free ptr["), 1);
    pool.free(extra);
    EXPECT_EQ(pool.alloc(), extra);
}
