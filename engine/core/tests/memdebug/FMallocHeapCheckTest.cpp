#include "engine/core/memdebug/FMallocHeapCheck.h"
#include "engine/core/memdebug/FMemDebug.h"
#include "engine/core/memory/AllocKind.h"

#include "../EngineTestSupport.h"
#include "MemDebugTestSupport.h"

#include <OgreException.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>

using Ogre::FMallocHeapCheck;
using Ogre::FMemDebug;
using ::testing::HasSubstr;

namespace
{
class HeapCheck : public ::testing::Test
{
protected:
    HeapCheck() : counting(new MemDebugTest::CountingMalloc), heap(counting) { heap.init(); }

    // Runs the operation and returns the description of the internal error it raised.
    template <class Operation> std::string errorOf(Operation operation)
    {
        try
        {
            operation();
        }
        catch (const Ogre::InternalErrorException& e)
        {
            EXPECT_EQ(e.getSource(), "FMemDebug::checkData");
            return e.getDescription();
        }
        ADD_FAILURE() << "no internal error raised";
        return std::string();
    }

    MemDebugTest::CountingMalloc* counting;
    FMallocHeapCheck heap;
};

TEST_F(HeapCheck, BlocksAreFilledGuardedAndGivenBack)
{
    auto* data = static_cast<std::uint8_t*>(heap.alloc(10));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % 16, 0u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(data[i], 0xFE);
    FMemDebug* header = FMemDebug::fromData(data);
    EXPECT_EQ(header->Size, 10u);
    EXPECT_EQ(header->AllocType, Ogre::ALLOC_MALLOC);
    EXPECT_EQ(*header->PreTag, FMemDebug::MEM_PreTag);
    EXPECT_EQ(header->readPostTag(), FMemDebug::MEM_PostTag);

    std::memcpy(data, "abcdefghij", 10);
    auto* grown = static_cast<std::uint8_t*>(heap.realloc(data, 20));
    EXPECT_EQ(std::memcmp(grown, "abcdefghij", 10), 0);
    EXPECT_EQ(grown[10], 0xFE);
    heap.heapCheck();
    heap.free(grown);
    EXPECT_EQ(counting->allocs, counting->frees);
}

TEST_F(HeapCheck, OverwrittenPostTagIsReportedOnFreeWithSite)
{
    auto* data = static_cast<std::uint8_t*>(heap.allocTagged(Ogre::ALLOC_MALLOC, 16, "Widget.cpp", 42));
    const std::uint8_t saved = data[16];
    data[16] = 0; // one byte past the end
    const std::string text = errorOf([&] { heap.free(data); });
    EXPECT_THAT(text, HasSubstr("检查到内存错误 , (*(size_t*)((uchar*)this + sizeof(FMemDebug)"));
    EXPECT_THAT(text, HasSubstr("File Widget.cpp\r\nLine 42\r\nSize 16\r\nRefCount 1\r\n分配时：MALLOC，当前：MALLOC"));
    // The block stays live and intact apart from the tag.
    data[16] = saved;
    heap.free(data);
    EXPECT_EQ(counting->allocs, counting->frees);
}

TEST_F(HeapCheck, FreeWithAnotherKindNamesBothKinds)
{
    void* data = heap.alloc(8);
    const std::string text = errorOf([&] { heap.freeTagged(Ogre::ALLOC_STRING, data); });
    EXPECT_THAT(text, HasSubstr("(AllocType!=checkType)"));
    EXPECT_THAT(text, HasSubstr("分配时：MALLOC，当前：Char字符串(Ogre::String)"));
    heap.free(data);
}

TEST_F(HeapCheck, SecondFreeAndBrokenPreTagAreCaught)
{
    void* kept = heap.alloc(4);
    auto* data = static_cast<std::uint8_t*>(heap.alloc(4));
    FMemDebug* header = FMemDebug::fromData(data);
    *header->PreTag = 0;
    EXPECT_THAT(errorOf([&] { heap.heapCheck(); }), HasSubstr("(*PreTag!=MEM_PreTag)"));
    *header->PreTag = FMemDebug::MEM_PreTag;

    // A freed block keeps its header until the wrapped heap reuses it: a second free
    // meets RefCount 0. Check that on a copy, since the memory itself is gone.
    alignas(16) std::uint8_t copy[FMemDebug::OVERHEAD + 4];
    std::memcpy(copy, header, sizeof(copy));
    auto* copied = reinterpret_cast<FMemDebug*>(copy);
    copied->PreTag = reinterpret_cast<std::uint32_t*>(copy + FMemDebug::DATA_OFFSET - 4);
    copied->RefCount = 0;
    EXPECT_THAT(errorOf([&] { copied->checkData(Ogre::ALLOC_MALLOC); }), HasSubstr("(!(RefCount==1))"));
    heap.free(data);
    heap.free(kept);
}

TEST_F(HeapCheck, DumpWritesStringsAndSites)
{
    EngineTest::ScopedWorkDir dir;
    ASSERT_EQ(::mkdir("log", 0755), 0);

    static const char* const FILE_NAME = "Text.cpp";
    auto* narrow = static_cast<char*>(heap.allocTagged(Ogre::ALLOC_STRING, 8, FILE_NAME, 7));
    std::memcpy(narrow, "hello", 6);
    auto* wide = static_cast<char16_t*>(heap.allocTagged(Ogre::ALLOC_WSTRING, 8, FILE_NAME, 9));
    wide[0] = u'h';
    wide[1] = u'i';
    wide[2] = 0;
    // A wide block never written still holds the 0xFE fill: marked invalid.
    void* fresh = heap.allocTagged(Ogre::ALLOC_WSTRING, 4, FILE_NAME, 9);
    void* plain = heap.allocTagged(Ogre::ALLOC_MALLOC, 100, FILE_NAME, 7);

    heap.dumpAllocations();
    EXPECT_EQ(counting->dumps, 1);

    EXPECT_EQ(MemDebugTest::readFile("log/MemoryDebugChar.csv"), "Index,Size,Text\n0,8,\"hello\"\n");

    const std::string wideFile = MemDebugTest::readFile("log/MemoryDebugWChar.csv");
    std::u16string expected = u"\xFEFF" u"ValidString,Index,Size,Text\n0,0,4,\"\xFEFE\xFEFE\"\n1,1,8,\"hi\"\n";
    ASSERT_EQ(wideFile.size(), expected.size() * 2);
    EXPECT_EQ(std::memcmp(wideFile.data(), expected.data(), wideFile.size()), 0);

    const std::string state = MemDebugTest::readFile("log/MemoryDebugState.csv");
    const std::string waste = std::to_string(4 * FMemDebug::OVERHEAD);
    EXPECT_EQ(state, "file,line,allocs,size\n\"Text.cpp\",7,2,108\n\"Text.cpp\",9,2,12\n"
                     "All DebugInfo Waste," + waste + "\nAll Alloc Count,4\nAll Alloc Size,120\n");

    for (void* block : {static_cast<void*>(narrow), static_cast<void*>(wide), fresh, plain})
        heap.freeTagged(FMemDebug::fromData(block)->AllocType, block);
}
} // namespace
