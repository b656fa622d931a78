#pragma once
#include "engine/core/name/ConcurrentVector.h"
#include "platform/thread/CriticalSection.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Ogre
{
// How a name construction treats a text that is not in the pool yet.
enum NameFindType : int
{
    FNAME_Find = 0,    // only look: an unknown text gives None
    FNAME_Add = 1,     // add it
    FNAME_Replace = 2, // add it; a known text takes this spelling
};

// The process-wide pool of interned name texts. Created on first use, never destroyed
// while the program runs; entries are only added. Texts match without regard to ASCII
// letter case.
class OgreNameGlobalData
{
public:
    // One pooled text, carved from a 64 KB pool block: its index, its length, the next
    // entry of its hash bucket and the text with a closing zero. (16 bytes before the
    // text on 64-bit; the 32-bit layout had 8 and no length.)
    struct NameEntry
    {
        std::int32_t index;
        std::uint32_t length;
        NameEntry* next;
        char text[1];
    };

    static constexpr std::size_t BUCKET_COUNT = 65536;
    // The longest name: what a 64 KB block held after the 32-bit entry header.
    static constexpr std::size_t MAX_TEXT_LENGTH = 65527;
    // Blocks grow by what the wider header costs, so the longest name still fits one.
    static constexpr std::size_t POOL_BLOCK_SIZE = 65536 + (offsetof(NameEntry, text) - 8);
    static constexpr std::int32_t PREDEFINED_COUNT = 42;

    // The pool, created with its predefined names on first use.
    static OgreNameGlobalData& getSingleton();

    // The text hash: CRC-32 (polynomial 0x04C11DB7, low byte first, no final
    // inversion) over the text with 'a'-'z' taken as 'A'-'Z'. The bucket is its low
    // 16 bits.
    static std::uint32_t hashText(const char* text, std::size_t length);

    // The longest text one pool block can hold.
    static std::size_t maxTextLength();

    // The index of the text, adding or respelling it as the find type says; 0 for the
    // empty text. -1 for an unknown text with FNAME_Find, and for a text that is refused
    // (longer than maxTextLength, or the table is full), which is logged.
    std::int32_t findIndex(const char* text, std::size_t length, NameFindType findType);

    // The entry of an index; null when there is none.
    const NameEntry* getEntry(std::int32_t index) const;
    std::int32_t getNameCount() const;

    // Writes "log/OgreNames.csv": "index,length,name" and one line a pooled name.
    void dumpNames() const;

    // Statistics, counted without the lock (so approximate under contention).
    void countConstruction() { mConstructions.fetch_add(1, std::memory_order_relaxed); }
    void countConversion() { mConversions.fetch_add(1, std::memory_order_relaxed); }
    std::uint64_t getConstructionCount() const { return mConstructions.load(std::memory_order_relaxed); }
    std::uint64_t getConversionCount() const { return mConversions.load(std::memory_order_relaxed); }
    std::uint64_t getPoolBlockCount() const { return mPoolBlocks.load(std::memory_order_relaxed); }
    std::uint64_t getEntryBytes() const;

    virtual ~OgreNameGlobalData();

private:
    OgreNameGlobalData();
    OgreNameGlobalData(const OgreNameGlobalData&) = delete;
    OgreNameGlobalData& operator=(const OgreNameGlobalData&) = delete;

    // Builds the pool; asserts that it happens once.
    static OgreNameGlobalData* getInitialized();
    NameEntry* makeEntry(const char* text, std::size_t length, std::uint32_t bucket);

    std::atomic<std::uint64_t> mConstructions{0};
    std::atomic<std::uint64_t> mConversions{0};
    std::atomic<std::uint64_t> mPoolBlocks{0};
    NameEntry* mBuckets[BUCKET_COUNT];
    mutable Platform::CriticalSection mLock;
    std::uint64_t mEntryBytes = 0;
    char* mPoolStart = nullptr;
    char* mPoolEnd = nullptr;
    ConcurrentVector<NameEntry> mNames;
};
} // namespace Ogre
