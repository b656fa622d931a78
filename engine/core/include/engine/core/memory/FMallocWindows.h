#pragma once
#include "engine/core/memory/FMalloc.h"
#include "platform/thread/CriticalSection.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Ogre
{
// The default engine allocator: requests up to 32,768 bytes come from 64 KB pools of
// fixed-size blocks in 43 size classes, larger ones from page runs of their own.
//
// Finding a block's pool on 64-bit: every pool and every large block is mapped at a
// 64 KB boundary, so masking an address gives its 64 KB region, and each region has
// one PoolInfo record. The records live in a three-level table indexed by the region
// number (address bits 16-46: 11, 10 and 10 bits), whose lower levels are mapped on
// first use and published with compare-and-swap, so lookups take no lock. This keeps
// the two-level table's behaviour (one record a region, found in a fixed number of
// steps) for a 47-bit address space.
//
// Pools take their 64 KB slots from address space reserved in arenas of 64 MB; a
// released pool gives its pages back to the system (MADV_DONTNEED) and its slot to the
// arena: a map and an unmap for every pool cost far more than that release.
// Large blocks map and unmap pages of their own.
//
// Each thread keeps a small cache of free blocks per size class, taken from and given
// back to the pools in batches under the table's lock, so threads allocating at once do
// not queue on one lock a block. A block in a cache is free: the statistics and the
// report count it as free (the counters of the caches are summed when read), and freeing
// it again is caught, as every pool block carries a byte that says whether a caller holds
// it. A cache goes back to the pools when its thread ends (or releaseThreadCache), and a
// pool's pages go back to the system once its last block is back in the pool.
// The used-bytes peak is raised whenever a cache trades a batch and on every read.
class FMallocWindows : public FMalloc
{
public:
    static constexpr std::size_t POOL_TABLE_COUNT = 43;
    static constexpr std::size_t MAX_POOLED_SIZE = 32768;
    static constexpr std::size_t POOL_SPAN = 65536;

    struct Stats
    {
        std::uint64_t osCurrent = 0;
        std::uint64_t osPeak = 0;
        std::uint64_t usedCurrent = 0;
        std::uint64_t usedPeak = 0;
        std::uint64_t currentAllocs = 0;
        std::uint64_t totalAllocs = 0;
    };

    FMallocWindows();
    ~FMallocWindows() override;
    FMallocWindows(const FMallocWindows&) = delete;
    FMallocWindows& operator=(const FMallocWindows&) = delete;

    void* alloc(std::size_t size) override;
    void* realloc(void* block, std::size_t size) override;
    void free(void* block) override;
    void dumpAllocations() override;
    void heapCheck() override;
    void init() override;
    void exit() override;

    Stats getStats() const;
    // Gives the calling thread's cached blocks back to their pools.
    void releaseThreadCache();
    // Block size of the pool table that serves a request (0 above the pooled range).
    std::size_t getBlockSizeFor(std::size_t size) const;
    // Block size of table i, 0 to 42.
    static std::size_t getTableBlockSize(std::size_t i);

    struct ThreadCache;

private:
    struct PoolTable;
    friend struct ThreadCacheReaper;

    // A run of free blocks, kept in the first block of the run. The next run is an
    // offset inside the same pool, so a run fits the smallest (8-byte) block.
    struct FreeRun
    {
        std::uint32_t nextOffset;
        std::uint32_t count;
    };

    // One line read by every free, set when the region is recorded; the list links and
    // counts that the table's lock guards lie on a line of their own, so a thread trading
    // a batch with the pool does not take that line from threads freeing its blocks.
    struct alignas(64) PoolInfo
    {
        PoolTable* table;    // null: no region here
        std::size_t bytes;   // pool: block count x stride; large block: the requested size
        std::atomic<std::uint8_t>* held; // pool: one byte a block, 1 while a caller holds it
        std::uint64_t reciprocal; // the table's, copied beside the block geometry
        std::uint32_t stride;
        std::uint32_t heldStep;
        std::uint32_t tableIndex;

        alignas(64) std::size_t osBytes; // pages held
        std::uint32_t taken;
        char* base;
        FreeRun* firstRun;
        PoolInfo* next;
        PoolInfo** prevLink;
    };

    // A line of its own at least: trading a batch with one table writes its lock and
    // lists, which must not take the line of a neighbouring table from other threads.
    struct alignas(64) PoolTable
    {
        Platform::CriticalSection lock;
        PoolInfo* firstPool = nullptr;      // pools with free blocks
        PoolInfo* firstExhausted = nullptr; // pools without
        std::uint32_t blockSize = 0;
        // Distance between blocks: the block size, or 16 for the 10- and 12-byte classes,
        // whose blocks would otherwise be only 2- and 4-byte aligned.
        std::uint32_t stride = 0;
        // ceil(2^32 / stride): offset x reciprocal >> 32 is offset / stride for any
        // offset inside a 64 KB pool.
        std::uint64_t reciprocal = 0;
        // Distance between the held bytes of neighbouring blocks: a region's held bytes
        // are spread like its blocks (one byte for 8 bytes of pool, one cache line at
        // most), so threads holding batches of one pool do not write one cache line.
        // 8-byte blocks take two bytes each: a cache's batch of 32 then has a line of
        // its own, where one byte a block put two threads' batches on every line.
        std::uint32_t heldStep = 0;
        // Blocks a thread's cache keeps of this table.
        std::uint32_t cacheCapacity = 0;
        std::uint32_t index = 0; // in m_tables
    };

    static constexpr std::size_t LEVEL1_BITS = 11;
    static constexpr std::size_t LEVEL2_BITS = 10;
    static constexpr std::size_t LEVEL3_BITS = 10;
    struct Level2
    {
        std::atomic<PoolInfo*> leaves[std::size_t(1) << LEVEL2_BITS];
    };

    PoolInfo* findPoolInfo(const void* address) const;
    std::atomic<std::uint8_t>& heldFlag(PoolInfo* pool, const void* block) const;
    void* allocSlow(std::size_t size);
    void freeSlow(PoolInfo* pool, void* block, std::atomic<std::uint8_t>& held);
    void* takeBlock(PoolTable& table, std::atomic<std::uint8_t>** held);
    void giveBlock(PoolTable& table, PoolInfo* pool, void* block);
    ThreadCache* threadCache();
    ThreadCache* threadCacheSlow();
    void refill(ThreadCache& cache, std::size_t index);
    void flush(ThreadCache& cache, std::size_t index, std::uint32_t count);
    void publishUsed(ThreadCache& cache, std::size_t index);
    void returnCache(ThreadCache& cache);
    void foldCounters(ThreadCache& cache);
    void detachCaches();
    static void releaseThreadCaches();
    PoolInfo* poolInfoFor(const void* address);
    PoolInfo* recordRegion(char* base, std::size_t bytes, std::size_t osBytes, PoolTable& table);
    PoolInfo* createPool(PoolTable& table);
    char* takeSlot();
    void returnSlot(char* slot, std::size_t osBytes);
    void* allocLarge(std::size_t size);
    void freeLarge(PoolInfo* info);
    void releasePool(PoolTable& table, PoolInfo* pool);
    [[noreturn]] void outOfMemory(std::size_t size, std::size_t bytes);
    [[noreturn]] static void internalError();
    static void link(PoolInfo*& head, PoolInfo* pool);
    static void unlink(PoolInfo* pool);
    void addOs(std::size_t bytes);
    void addUsed(std::size_t bytes);

    // Tells this allocator's thread caches from those of one destroyed before it; read
    // by every call, so it lies among what is read-mostly, apart from the counters.
    const std::uint64_t m_serial;
    PoolTable m_tables[POOL_TABLE_COUNT];
    PoolTable m_systemTable; // large blocks: block size 0, no pools
    std::atomic<Level2*> m_level1[std::size_t(1) << LEVEL1_BITS];
    std::uint8_t m_sizeMap[MAX_POOLED_SIZE + 1];
    std::mutex m_slotLock;
    std::vector<char*> m_freeSlots;
    // Slots given back recently, pages still mapped: an allocate-free cycle at a
    // pool's edge reuses them without a madvise and fresh page faults.
    static constexpr std::size_t WARM_SLOTS = 16;
    std::vector<std::pair<char*, std::size_t>> m_warmSlots;
    std::vector<char*> m_arenas;
    bool m_initialised = false;
    std::size_t m_pageSize = 0;

    // Moved by every batch a cache trades with the pools.
    alignas(64) std::atomic<std::uint64_t> m_osCurrent{0};
    std::atomic<std::uint64_t> m_osPeak{0};
    std::atomic<std::uint64_t> m_usedCurrent{0};
    mutable std::atomic<std::uint64_t> m_usedPeak{0};
    std::atomic<std::uint64_t> m_currentAllocs{0};
    std::atomic<std::uint64_t> m_totalAllocs{0};
    // Used bytes of the live caches as of their last batch, for the peak.
    std::atomic<std::uint64_t> m_usedPublished{0};

    ThreadCache* m_caches = nullptr; // guarded by the process-wide cache registry lock
};
} // namespace Ogre
