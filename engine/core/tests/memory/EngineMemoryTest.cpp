#include "engine/core/memory/EngineMemory.h"
#include "engine/core/memory/AllocKind.h"
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/EngineString.h"
#include "engine/core/memory/FMallocAnsi.h"
#include "engine/core/memory/FMallocVirtualAlloc.h"
#include "engine/core/memory/FMallocWindows.h"
#include "engine/core/memory/STLAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
Ogre::FMallocWindows& pooledEngineHeap()
{
    // The test's working folder has no config/Memory.cfg: the pooled allocator.
    auto* heap = dynamic_cast<Ogre::FMallocWindows*>(Ogre::getEngineAllocator());
    EXPECT_NE(heap, nullptr);
    return *heap;
}

TEST(EngineMemory, FirstUseReadsTheConfigurationOnce)
{
    Ogre::engineFree(Ogre::engineMalloc(1));
    EXPECT_EQ(Ogre::getAllocatorKind(), 0);
    EXPECT_EQ(Ogre::getEngineAllocator(), Ogre::getEngineAllocator());
}

TEST(EngineMemory, AlignedBlocksKeepTheirDistanceByte)
{
    for (std::size_t size : {1u, 7u, 16u, 64u, 100000u})
    {
        unsigned char* block = static_cast<unsigned char*>(Ogre::engineMallocAligned(size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        EXPECT_GE(block[-1], 1);
        EXPECT_LE(block[-1], 16);
        std::memset(block, 0xEE, size);
        Ogre::engineFreeAligned(block);
    }
    Ogre::engineFreeAligned(nullptr);
}

struct Counted : Ogre::Ext::GeneralAllocatedObject
{
    char payload[40];
};

TEST(EngineMemory, EngineObjectsAndContainersUseTheEngineHeap)
{
    Ogre::FMallocWindows& heap = pooledEngineHeap();
    const auto before = heap.getStats().currentAllocs;
    Counted* object = new Counted;
    EXPECT_EQ(heap.getStats().currentAllocs, before + 1);
    delete object;
    EXPECT_EQ(heap.getStats().currentAllocs, before);

    {
        std::vector<int, Ogre::STLAllocator<int>> values(100, 7);
        Ogre::Ext::String text(200, 'x');
        std::map<int, int, std::less<int>, Ogre::STLAllocator<std::pair<const int, int>>> map{{1, 2}, {3, 4}};
        EXPECT_EQ(heap.getStats().currentAllocs, before + 4);
        EXPECT_EQ(values[99] + map[3], 11);
        EXPECT_EQ(text.size(), 200u);
    }
    EXPECT_EQ(heap.getStats().currentAllocs, before);
}

TEST(EngineMemory, CategoriesShareOneHeap)
{
    void* block = Ogre::CategorisedAllocPolicy<Ogre::ENGINE_MEMCATEGORY_GEOMETRY>::allocateBytes(64);
    Ogre::CategorisedAllocPolicy<Ogre::ENGINE_MEMCATEGORY_GUI>::deallocateBytes(block);
    EXPECT_EQ((Ogre::CategorisedAllocPolicy<0>::getMaxAllocationSize()), 0xFFFFFFFFu);
    EXPECT_EQ(Ogre::STLAllocator<double>().max_size(), 0xFFFFFFFFu);
    int* array = static_cast<int*>(Ogre::engineMalloc(16));
    EXPECT_EQ(Ogre::engineFreeArray(array), array);
}

TEST(EngineMemory, AllocTypeNames)
{
    const struct
    {
        std::uint32_t tag;
        const char* name;
    } cases[] = {{0xBBAADDFF, "MALLOC"},
                 {0xFFDDCCEE, "NEW_T"},
                 {0xAAEEDDCC, "NEW_ARRAY_T"},
                 {0xCCBBAADD, "类中重载operator new"},
                 {0xEECCDDBB, "类中重载operator new[]"},
                 {0xCCDDEEFF, "STLAllocator中分配"},
                 {0xCCDDEE11, "Char字符串(Ogre::String)"},
                 {0xCCDDEE22, "WChar字符串(CEGUI::String)"},
                 {0, "未知类型"}};
    for (const auto& c : cases)
        EXPECT_STREQ(Ogre::allocTypeName(c.tag), c.name) << std::hex << c.tag;
}

TEST(OtherAllocators, AnsiHeapResizes)
{
    Ogre::FMallocAnsi heap;
    char* block = static_cast<char*>(heap.realloc(nullptr, 8));
    std::strcpy(block, "abcdefg");
    block = static_cast<char*>(heap.realloc(block, 4096));
    EXPECT_STREQ(block, "abcdefg");
    EXPECT_EQ(heap.realloc(block, 0), nullptr);
}

TEST(OtherAllocators, PageRunsKeepTheSizeAndAlignment)
{
    Ogre::FMallocVirtualAlloc heap;
    char* block = static_cast<char*>(heap.alloc(100));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
    std::strcpy(block, "page run");
    EXPECT_EQ(heap.realloc(block, 50), block);
    EXPECT_EQ(heap.realloc(block, 0), block); // a size of 0 keeps the block
    char* grown = static_cast<char*>(heap.realloc(block, 10000));
    EXPECT_STREQ(grown, "page run");
    grown[9999] = 'z';
    heap.free(grown);
    heap.free(nullptr);
}
} // namespace
