#include "engine/core/memory/MemoryConfig.h"
#include "engine/core/memdebug/FMallocBackTrace.h"
#include "engine/core/memdebug/FMallocHeapCheck.h"
#include "engine/core/memory/FMallocAnsi.h"
#include "engine/core/memory/FMallocVirtualAlloc.h"
#include "engine/core/memory/FMallocWindows.h"

#include "../EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using Ogre::MemoryConfig;

namespace
{
struct ConfigCase
{
    const char* name;
    const char* text; // null: no file
    int kind;
    int debuggerBits;
};

const ConfigCase CASES[] = {
    {"NoFile", nullptr, 0, 0},
    {"Empty", "", 0, 0},
    {"CommentsOnly", "# memory settings\n#UseStdAlloc 1\n", 0, 0},
    {"StdHeap", "UseStdAlloc 1\n", 1, 0},
    {"StdHeapWithHeapCheck", "UseStdAlloc 2\n", 1, 1},
    {"PooledExplicit", "UseStdAlloc 0\n", 0, 0},
    {"PageRuns", "MemoryAllocator 2\n", 2, 0},
    {"AllocatorThreeIgnored", "MemoryAllocator 3\n", 0, 0},
    {"AllocatorThreeKeepsEarlier", "MemoryAllocator 1\nMemoryAllocator 3\n", 1, 0},
    {"BackTraceOverHeapCheck", "MemoryDebugger 3\n", 0, 3},
    {"KeyJoinedByEqualsIsNoKey", "UseStdAlloc=1\nMemoryAllocator=2\n", 0, 0},
    {"KeysAreCaseSensitive", "usestdalloc 1\n", 0, 0},
    {"LaterLineOverrides", "UseStdAlloc 1\nMemoryAllocator 0\n", 0, 0},
    {"SpacesAndCrLf", "  MemoryAllocator \t 2  \r\n", 2, 0},
    {"LastLineWithoutNewline", "MemoryDebugger 2", 0, 2},
    {"ExtraWordsIgnored", "MemoryAllocator 1 trailing words\n", 1, 0},
};

class MemoryConfigRead : public ::testing::TestWithParam<ConfigCase>
{
};

TEST_P(MemoryConfigRead, GivesKindAndDebuggerBits)
{
    EngineTest::ScopedWorkDir dir;
    const ConfigCase& c = GetParam();
    if (c.text)
    {
        std::FILE* file = std::fopen("Memory.cfg", "w");
        ASSERT_NE(file, nullptr);
        std::fputs(c.text, file);
        std::fclose(file);
    }
    const MemoryConfig config = MemoryConfig::read("Memory.cfg");
    EXPECT_EQ(config.allocatorKind, c.kind);
    EXPECT_EQ(config.debuggerBits, c.debuggerBits);
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoryConfigRead, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ConfigCase>& info)
                         { return std::string(info.param.name); });

TEST(MemoryConfig, OverlongLineEndsTheReading)
{
    EngineTest::ScopedWorkDir dir;
    std::FILE* file = std::fopen("Memory.cfg", "w");
    ASSERT_NE(file, nullptr);
    std::fputs(("# " + std::string(300, 'x') + "\nUseStdAlloc 1\n").c_str(), file);
    std::fclose(file);
    EXPECT_EQ(MemoryConfig::read("Memory.cfg").allocatorKind, MemoryConfig::KIND_POOLED);
}

TEST(MemoryConfig, BuildsTheChosenBaseAllocator)
{
    MemoryConfig config;
    config.allocatorKind = MemoryConfig::KIND_POOLED;
    std::unique_ptr<Ogre::FMalloc> pooled(config.buildChain());
    EXPECT_NE(dynamic_cast<Ogre::FMallocWindows*>(pooled.get()), nullptr);

    config.allocatorKind = MemoryConfig::KIND_ANSI;
    std::unique_ptr<Ogre::FMalloc> ansi(config.buildChain());
    EXPECT_NE(dynamic_cast<Ogre::FMallocAnsi*>(ansi.get()), nullptr);

    config.allocatorKind = MemoryConfig::KIND_PAGES;
    std::unique_ptr<Ogre::FMalloc> pages(config.buildChain());
    EXPECT_NE(dynamic_cast<Ogre::FMallocVirtualAlloc*>(pages.get()), nullptr);
}

TEST(MemoryConfig, DebuggerBitsStackTheDebuggingLayers)
{
    MemoryConfig config;
    config.allocatorKind = MemoryConfig::KIND_ANSI;
    config.debuggerBits = MemoryConfig::DEBUG_HEAP_CHECK;
    std::unique_ptr<Ogre::FMalloc> checked(config.buildChain());
    auto* heapCheck = dynamic_cast<Ogre::FMallocHeapCheck*>(checked.get());
    ASSERT_NE(heapCheck, nullptr);
    EXPECT_NE(dynamic_cast<Ogre::FMallocAnsi*>(heapCheck->getWrapped()), nullptr);

    // Value 3: back trace outermost, over the heap check, over the base.
    config.debuggerBits = MemoryConfig::DEBUG_HEAP_CHECK | MemoryConfig::DEBUG_BACK_TRACE;
    std::unique_ptr<Ogre::FMalloc> both(config.buildChain());
    auto* backTrace = dynamic_cast<Ogre::FMallocBackTrace*>(both.get());
    ASSERT_NE(backTrace, nullptr);
    heapCheck = dynamic_cast<Ogre::FMallocHeapCheck*>(backTrace->getWrapped());
    ASSERT_NE(heapCheck, nullptr);
    EXPECT_NE(dynamic_cast<Ogre::FMallocAnsi*>(heapCheck->getWrapped()), nullptr);
    void* block = both->alloc(24);
    ASSERT_NE(block, nullptr);
    both->free(block);
}
} // namespace
