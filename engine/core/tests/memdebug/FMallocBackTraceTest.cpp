#include "engine/core/memdebug/FMallocBackTrace.h"

#include "../EngineTestSupport.h"
#include "MemDebugTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

using Ogre::FMallocBackTrace;

namespace
{
__attribute__((noinline)) void* allocateAtSiteA(Ogre::FMalloc& heap, std::size_t size)
{
    void* block = heap.alloc(size);
    asm volatile("" ::: "memory"); // keeps the call from becoming a tail call
    return block;
}

__attribute__((noinline)) void* allocateAtSiteB(Ogre::FMalloc& heap, std::size_t size)
{
    void* block = heap.alloc(size);
    asm volatile("" ::: "memory");
    return block;
}

// (total size, count) of each report row, in file order.
std::vector<std::pair<long long, int>> reportRows(const std::string& text)
{
    std::vector<std::pair<long long, int>> rows;
    static const std::regex row("(^|\n)([0-9]+),([0-9]+),\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        rows.emplace_back(std::stoll((*it)[2].str()), std::stoi((*it)[3].str()));
    return rows;
}

class BackTrace : public ::testing::Test
{
protected:
    BackTrace() : counting(new MemDebugTest::CountingMalloc), heap(counting) { heap.init(); }

    MemDebugTest::CountingMalloc* counting;
    FMallocBackTrace heap;
};

TEST_F(BackTrace, OneRowPerCallStackLargestFirst)
{
    EngineTest::ScopedWorkDir dir;
    ASSERT_EQ(::mkdir("log", 0755), 0);

    std::vector<void*> blocks;
    for (int i = 0; i < 2; ++i)
        blocks.push_back(allocateAtSiteA(heap, 100));
    blocks.push_back(allocateAtSiteB(heap, 500));
    ASSERT_NE(heap.findRecord(blocks[0]), nullptr);

    heap.dumpAllocations();
    EXPECT_EQ(counting->dumps, 1);
    const std::string report = MemDebugTest::readFile("log/MemoryBackTrace.csv");
    ASSERT_EQ(report.rfind("TotalSize,AllocCount,Callstack\n", 0), 0u);
    EXPECT_EQ(reportRows(report), (std::vector<std::pair<long long, int>>{{500, 1}, {200, 2}}));
    EXPECT_NE(report.find("\nTotal size of tracked allocations 0.001M\n\n"), std::string::npos);
    // Source lines are resolved from the test's own debug information.
    EXPECT_NE(report.find("FMallocBackTraceTest.cpp::"), std::string::npos);

    for (void* block : blocks)
        heap.free(block);
    EXPECT_EQ(counting->allocs, counting->frees);
}

TEST_F(BackTrace, DoubleFreeIsStoppedBeforeTheWrappedHeap)
{
    void* block = heap.alloc(32);
    heap.free(block);
    const int freesBefore = counting->frees;

    ::testing::internal::CaptureStdout();
    heap.free(block);
    EXPECT_EQ(heap.realloc(block, 64), nullptr);
    const std::string printed = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(counting->frees, freesBefore);
    EXPECT_NE(printed.find("not currently allocated - most likely double free"), std::string::npos);
}

TEST_F(BackTrace, ReallocMovesTheRecord)
{
    void* block = heap.alloc(16);
    void* moved = heap.realloc(block, 4096);
    ASSERT_NE(moved, nullptr);
    const FMallocBackTrace::BackTraceRecord* record = heap.findRecord(moved);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->size, 4096);
    EXPECT_EQ(record->captured, 1);
    heap.free(moved);
    EXPECT_EQ(heap.findRecord(moved), nullptr);
    EXPECT_EQ(counting->allocs, counting->frees);
}
} // namespace
