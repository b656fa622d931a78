#include "engine/core/memory/FMallocWindows.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/exception/EngineException.h"
#include "memory/SystemMemoryReport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ogre
{
namespace
{
constexpr std::uint32_t NO_RUN = 0xFFFFFFFFu;
constexpr std::size_t ARENA_SLOTS = 1024;
constexpr std::size_t ARENA_BYTES = ARENA_SLOTS * FMallocWindows::POOL_SPAN;
constexpr std::uint64_t MB = 1024 * 1024;

// Maps bytes (a multiple of the page size) at a 64 KB boundary; null when refused.
void* mapAligned(std::size_t bytes, int extraFlags = 0)
{
    const std::size_t span = bytes + FMallocWindows::POOL_SPAN;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | extraFlags, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned =
        (start + FMallocWindows::POOL_SPAN - 1) & ~std::uintptr_t(FMallocWindows::POOL_SPAN - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t tail = start + span - (aligned + bytes);
    if (tail)
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    return reinterpret_cast<void*>(aligned);
}

void raisePeak(std::atomic<std::uint64_t>& peak, std::uint64_t value)
{
    std::uint64_t seen = peak.load(std::memory_order_relaxed);
    while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed))
    {
    }
}

double percentUsed(std::uint64_t poolBytes, std::uint64_t waste)
{
    return poolBytes ? double(poolBytes - waste) * 100.0 / double(poolBytes) : 100.0;
}
} // namespace

std::size_t FMallocWindows::getTableBlockSize(std::size_t i)
{
    static const std::uint32_t first[] = {8, 10, 12, 16, 32, 48};
    if (i < 6)
        return first[i];
    const std::size_t n = i - 2; // 4 to 40
    return ((n % 4) + 4) << ((n + 8) / 4 + 1);
}

FMallocWindows::FMallocWindows()
{
    for (auto& slot : m_level1)
        slot.store(nullptr, std::memory_order_relaxed);
    std::memset(m_sizeMap, 0, sizeof(m_sizeMap));
}

FMallocWindows::~FMallocWindows()
{
    if (m_initialised)
        exit();
    for (char* arena : m_arenas)
        munmap(arena, ARENA_BYTES);
}

void FMallocWindows::internalError()
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "检查到错误", "MallocWindowsCheck");
}

void FMallocWindows::init()
{
    if (m_initialised)
        internalError();
    m_initialised = true;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || (page & (page - 1)) != 0)
        internalError();
    m_pageSize = static_cast<std::size_t>(page);

    for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
    {
        PoolTable& table = m_tables[i];
        table.blockSize = static_cast<std::uint32_t>(getTableBlockSize(i));
        // Blocks of the 10- and 12-byte classes lie 16 bytes apart so that anything
        // that fits them (an 8-byte value among it) is aligned for its type.
        table.stride = table.blockSize < 16 && table.blockSize % 8 != 0 ? 16 : table.blockSize;
        table.firstPool = nullptr;
        table.firstExhausted = nullptr;
    }
    m_systemTable.blockSize = 0;
    m_systemTable.stride = 0;

    std::size_t index = 0;
    for (std::size_t size = 0; size <= MAX_POOLED_SIZE; ++size)
    {
        while (m_tables[index].blockSize < size)
            ++index;
        m_sizeMap[size] = static_cast<std::uint8_t>(index);
    }
    for (auto& slot : m_level1)
        slot.store(nullptr, std::memory_order_relaxed);
    if (m_tables[POOL_TABLE_COUNT - 1].blockSize != MAX_POOLED_SIZE)
        internalError();
}

void FMallocWindows::exit()
{
    if (!m_initialised)
        internalError();
    m_initialised = false;
    const std::size_t leafBytes = sizeof(PoolInfo) << LEVEL3_BITS;
    for (auto& slot : m_level1)
    {
        Level2* level2 = slot.exchange(nullptr, std::memory_order_acq_rel);
        if (!level2)
            continue;
        for (auto& leaf : level2->leaves)
        {
            if (PoolInfo* infos = leaf.load(std::memory_order_acquire))
                munmap(infos, leafBytes);
        }
        munmap(level2, sizeof(Level2));
    }
}

FMallocWindows::PoolInfo* FMallocWindows::findPoolInfo(const void* address) const
{
    const std::uintptr_t region = reinterpret_cast<std::uintptr_t>(address) >> 16;
    if (region >> (LEVEL1_BITS + LEVEL2_BITS + LEVEL3_BITS))
        return nullptr;
    const Level2* level2 = m_level1[region >> (LEVEL2_BITS + LEVEL3_BITS)].load(std::memory_order_acquire);
    if (!level2)
        return nullptr;
    PoolInfo* infos =
        level2->leaves[(region >> LEVEL3_BITS) & ((1u << LEVEL2_BITS) - 1)].load(std::memory_order_acquire);
    if (!infos)
        return nullptr;
    return &infos[region & ((1u << LEVEL3_BITS) - 1)];
}

FMallocWindows::PoolInfo* FMallocWindows::poolInfoFor(const void* address)
{
    const std::uintptr_t region = reinterpret_cast<std::uintptr_t>(address) >> 16;
    if (region >> (LEVEL1_BITS + LEVEL2_BITS + LEVEL3_BITS))
        internalError();
    std::atomic<Level2*>& slot1 = m_level1[region >> (LEVEL2_BITS + LEVEL3_BITS)];
    Level2* level2 = slot1.load(std::memory_order_acquire);
    if (!level2)
    {
        // Another thread may publish the same table first; the loser unmaps its copy.
        void* fresh =
            mmap(nullptr, sizeof(Level2), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fresh == MAP_FAILED)
            outOfMemory(0, sizeof(Level2));
        Level2* made = static_cast<Level2*>(fresh);
        if (slot1.compare_exchange_strong(level2, made, std::memory_order_acq_rel))
            level2 = made;
        else
            munmap(made, sizeof(Level2));
    }
    std::atomic<PoolInfo*>& slot2 = level2->leaves[(region >> LEVEL3_BITS) & ((1u << LEVEL2_BITS) - 1)];
    PoolInfo* infos = slot2.load(std::memory_order_acquire);
    if (!infos)
    {
        const std::size_t leafBytes = sizeof(PoolInfo) << LEVEL3_BITS;
        void* fresh = mmap(nullptr, leafBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fresh == MAP_FAILED)
            outOfMemory(0, leafBytes);
        PoolInfo* made = static_cast<PoolInfo*>(fresh);
        if (slot2.compare_exchange_strong(infos, made, std::memory_order_acq_rel))
            infos = made;
        else
            munmap(made, leafBytes);
    }
    return &infos[region & ((1u << LEVEL3_BITS) - 1)];
}

void FMallocWindows::outOfMemory(std::size_t size, std::size_t bytes)
{
    const int error = errno;
    throw CrashException(ENGINE_ERR_CRASH, SystemMemoryReport::outOfMemoryText(size, bytes, error),
                         "MallocWindows", __FILE__, __LINE__);
}

void FMallocWindows::addOs(std::size_t bytes)
{
    raisePeak(m_osPeak, m_osCurrent.fetch_add(bytes, std::memory_order_relaxed) + bytes);
}

void FMallocWindows::addUsed(std::size_t bytes)
{
    raisePeak(m_usedPeak, m_usedCurrent.fetch_add(bytes, std::memory_order_relaxed) + bytes);
}

void FMallocWindows::link(PoolInfo*& head, PoolInfo* pool)
{
    pool->next = head;
    if (head)
        head->prevLink = &pool->next;
    head = pool;
    pool->prevLink = &head;
}

void FMallocWindows::unlink(PoolInfo* pool)
{
    if (pool->next)
        pool->next->prevLink = pool->prevLink;
    *pool->prevLink = pool->next;
    pool->next = nullptr;
    pool->prevLink = nullptr;
}

FMallocWindows::PoolInfo* FMallocWindows::recordRegion(char* base, std::size_t bytes, std::size_t osBytes,
                                                       PoolTable& table)
{
    PoolInfo* info = poolInfoFor(base);
    info->bytes = bytes;
    info->osBytes = osBytes;
    info->taken = 0;
    info->base = base;
    info->table = &table;
    info->firstRun = nullptr;
    info->next = nullptr;
    info->prevLink = nullptr;
    return info;
}

void* FMallocWindows::allocLarge(std::size_t size)
{
    const std::size_t osBytes = (size + m_pageSize - 1) & ~(m_pageSize - 1);
    if (osBytes < size)
        outOfMemory(size, osBytes);
    char* base = static_cast<char*>(mapAligned(osBytes));
    if (!base)
        outOfMemory(size, osBytes);
    recordRegion(base, size, osBytes, m_systemTable);
    m_currentAllocs.fetch_add(1, std::memory_order_relaxed);
    m_totalAllocs.fetch_add(1, std::memory_order_relaxed);
    addOs(osBytes);
    addUsed(size);
    return base;
}

char* FMallocWindows::takeSlot()
{
    std::lock_guard<std::mutex> guard(m_slotLock);
    if (!m_warmSlots.empty())
    {
        char* warm = m_warmSlots.back().first;
        m_warmSlots.pop_back();
        return warm;
    }
    if (m_freeSlots.empty())
    {
        // Address space only: pages are given when first touched.
        char* arena = static_cast<char*>(mapAligned(ARENA_BYTES, MAP_NORESERVE));
        if (!arena)
            return nullptr;
        m_arenas.push_back(arena);
        m_freeSlots.reserve(m_freeSlots.size() + ARENA_SLOTS);
        for (std::size_t i = ARENA_SLOTS; i-- > 0;)
            m_freeSlots.push_back(arena + i * POOL_SPAN);
    }
    char* slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    return slot;
}

void FMallocWindows::returnSlot(char* slot, std::size_t osBytes)
{
    // The pool counts as returned either way; only the oldest warm slot's pages go
    // back to the system once the warm list is full.
    std::pair<char*, std::size_t> cold{nullptr, 0};
    {
        std::lock_guard<std::mutex> guard(m_slotLock);
        m_warmSlots.emplace_back(slot, osBytes);
        if (m_warmSlots.size() <= WARM_SLOTS)
            return;
        cold = m_warmSlots.front();
        m_warmSlots.erase(m_warmSlots.begin());
    }
    madvise(cold.first, cold.second, MADV_DONTNEED);
    std::lock_guard<std::mutex> guard(m_slotLock);
    m_freeSlots.push_back(cold.first);
}

FMallocWindows::PoolInfo* FMallocWindows::createPool(PoolTable& table)
{
    const std::size_t count = POOL_SPAN / table.stride;
    const std::size_t bytes = count * table.stride;
    const std::size_t osBytes = (bytes + m_pageSize - 1) & ~(m_pageSize - 1);
    char* base = takeSlot();
    if (!base)
        outOfMemory(table.blockSize, osBytes);
    PoolInfo* pool = recordRegion(base, bytes, osBytes, table);
    FreeRun* run = reinterpret_cast<FreeRun*>(base);
    run->nextOffset = NO_RUN;
    run->count = static_cast<std::uint32_t>(count);
    pool->firstRun = run;
    link(table.firstPool, pool);
    addOs(osBytes);
    return pool;
}

void* FMallocWindows::alloc(std::size_t size)
{
    if (size > MAX_POOLED_SIZE)
        return allocLarge(size);

    PoolTable& table = m_tables[m_sizeMap[size]];
    Platform::CriticalSectionGuard guard(table.lock);
    PoolInfo* pool = table.firstPool;
    if (!pool)
        pool = createPool(table);

    ++pool->taken;
    FreeRun* run = pool->firstRun;
    const std::uint32_t left = --run->count;
    char* block = reinterpret_cast<char*>(run) + std::size_t(left) * table.stride;
    if (left == 0)
    {
        // The run's own block goes out: read its link first.
        pool->firstRun =
            run->nextOffset == NO_RUN ? nullptr : reinterpret_cast<FreeRun*>(pool->base + run->nextOffset);
        if (!pool->firstRun)
        {
            unlink(pool);
            link(table.firstExhausted, pool);
        }
    }
    m_currentAllocs.fetch_add(1, std::memory_order_relaxed);
    m_totalAllocs.fetch_add(1, std::memory_order_relaxed);
    addUsed(table.blockSize);
    return block;
}

void FMallocWindows::freeLarge(PoolInfo* info)
{
    char* base = info->base;
    const std::size_t osBytes = info->osBytes;
    m_usedCurrent.fetch_sub(info->bytes, std::memory_order_relaxed);
    m_osCurrent.fetch_sub(osBytes, std::memory_order_relaxed);
    m_currentAllocs.fetch_sub(1, std::memory_order_relaxed);
    // The record is cleared before the region can be mapped again.
    std::memset(info, 0, sizeof(PoolInfo));
    munmap(base, osBytes);
}

void FMallocWindows::releasePool(PoolTable&, PoolInfo* pool)
{
    unlink(pool);
    char* base = pool->base;
    const std::size_t osBytes = pool->osBytes;
    std::memset(pool, 0, sizeof(PoolInfo));
    returnSlot(base, osBytes);
    m_osCurrent.fetch_sub(osBytes, std::memory_order_relaxed);
}

void FMallocWindows::free(void* block)
{
    if (!block)
        return;
    PoolInfo* pool = findPoolInfo(block);
    if (!pool || !pool->table)
        internalError();
    if (pool->table == &m_systemTable)
    {
        freeLarge(pool);
        return;
    }

    PoolTable& table = *pool->table;
    Platform::CriticalSectionGuard guard(table.lock);
    if (!pool->firstRun)
    {
        unlink(pool);
        link(table.firstPool, pool);
    }
    FreeRun* run = static_cast<FreeRun*>(block);
    run->count = 1;
    run->nextOffset = pool->firstRun
                          ? static_cast<std::uint32_t>(reinterpret_cast<char*>(pool->firstRun) - pool->base)
                          : NO_RUN;
    pool->firstRun = run;
    m_usedCurrent.fetch_sub(table.blockSize, std::memory_order_relaxed);
    m_currentAllocs.fetch_sub(1, std::memory_order_relaxed);
    if (--pool->taken == 0)
        releasePool(table, pool);
}

void* FMallocWindows::realloc(void* block, std::size_t size)
{
    if (!block)
        return alloc(size);
    if (size == 0)
    {
        free(block);
        return nullptr;
    }
    PoolInfo* pool = findPoolInfo(block);
    if (!pool || !pool->table)
        internalError();

    // A live block's record does not change under its owner, so the decision needs no
    // lock; holding one table's lock while another allocates could deadlock two threads
    // that resize in opposite directions.
    std::size_t keep = 0;
    if (pool->table == &m_systemTable)
    {
        if (size <= pool->osBytes && size * 3 >= pool->osBytes * 2)
        {
            const std::size_t old = pool->bytes;
            pool->bytes = size;
            if (size > old)
                addUsed(size - old);
            else
                m_usedCurrent.fetch_sub(old - size, std::memory_order_relaxed);
            return block;
        }
        keep = pool->bytes;
    }
    else
    {
        const PoolTable& table = *pool->table;
        if (size <= table.blockSize && &m_tables[m_sizeMap[size]] == &table)
            return block;
        keep = table.blockSize;
    }
    void* moved = alloc(size);
    std::memcpy(moved, block, std::min(keep, size));
    free(block);
    return moved;
}

void FMallocWindows::heapCheck()
{
    for (PoolTable& table : m_tables)
    {
        Platform::CriticalSectionGuard guard(table.lock);
        for (PoolInfo** link = &table.firstPool; *link; link = &(*link)->next)
        {
            PoolInfo* pool = *link;
            if (pool->prevLink != link || !pool->firstRun)
                internalError();
            for (const FreeRun* run = pool->firstRun; run;
                 run = run->nextOffset == NO_RUN
                           ? nullptr
                           : reinterpret_cast<const FreeRun*>(pool->base + run->nextOffset))
            {
                if (run->count == 0)
                    internalError();
            }
        }
        for (PoolInfo** link = &table.firstExhausted; *link; link = &(*link)->next)
        {
            PoolInfo* pool = *link;
            if (pool->prevLink != link || pool->firstRun)
                internalError();
        }
    }
}

void FMallocWindows::dumpAllocations()
{
    heapCheck();
    std::FILE* file = std::fopen("log/MemoryState.log", "w");
    if (!file)
        return;
    const Stats stats = getStats();
    std::fprintf(file, "Memory Allocation Status\n");
    std::fprintf(file, "Curr Memory % 5.3fM / % 5.3fM\n", double(stats.usedCurrent) / MB,
                 double(stats.osCurrent) / MB);
    std::fprintf(file, "Peak Memory % 5.3fM / % 5.3fM\n", double(stats.usedPeak) / MB,
                 double(stats.osPeak) / MB);
    std::fprintf(file, "Allocs      % 6lli Current / % 6lli Total\n",
                 static_cast<long long>(stats.currentAllocs), static_cast<long long>(stats.totalAllocs));
    std::fprintf(file, "Block Size Num Pools Cur Allocs Total Allocs 占用内存 浪费内存  利用率\n");
    std::fprintf(file, "---------- --------- ---------- ------------ -------- --------- ----------\n");

    long long allPools = 0, allTaken = 0;
    std::uint64_t allBytes = 0, allWaste = 0;
    for (PoolTable& table : m_tables)
    {
        long long pools = 0, taken = 0;
        std::uint64_t bytes = 0;
        {
            Platform::CriticalSectionGuard guard(table.lock);
            for (PoolInfo* list : {table.firstPool, table.firstExhausted})
            {
                for (PoolInfo* pool = list; pool; pool = pool->next)
                {
                    ++pools;
                    taken += pool->taken;
                    bytes += pool->bytes;
                }
            }
        }
        const std::uint64_t waste = bytes - std::uint64_t(taken) * table.blockSize;
        std::fprintf(file, "% 10i % 9lli % 10lli % 11iK % 7lliK % 8lliK % 9.2f%%\n", int(table.blockSize),
                     pools, taken, 0, static_cast<long long>(bytes / 1024),
                     static_cast<long long>(waste / 1024), percentUsed(bytes, waste));
        allPools += pools;
        allTaken += taken;
        allBytes += bytes;
        allWaste += waste;
    }
    std::fprintf(file, "BlkOverall % 9lli % 10lli % 11iK % 7lliK % 8lliK % 9.2f%%\n", allPools, allTaken, 0,
                 static_cast<long long>(allBytes / 1024), static_cast<long long>(allWaste / 1024),
                 percentUsed(allBytes, allWaste));
    std::fclose(file);
}

FMallocWindows::Stats FMallocWindows::getStats() const
{
    Stats stats;
    stats.osCurrent = m_osCurrent.load(std::memory_order_relaxed);
    stats.osPeak = m_osPeak.load(std::memory_order_relaxed);
    stats.usedCurrent = m_usedCurrent.load(std::memory_order_relaxed);
    stats.usedPeak = m_usedPeak.load(std::memory_order_relaxed);
    stats.currentAllocs = m_currentAllocs.load(std::memory_order_relaxed);
    stats.totalAllocs = m_totalAllocs.load(std::memory_order_relaxed);
    return stats;
}

std::size_t FMallocWindows::getBlockSizeFor(std::size_t size) const
{
    return size > MAX_POOLED_SIZE ? 0 : m_tables[m_sizeMap[size]].blockSize;
}
} // namespace Ogre
