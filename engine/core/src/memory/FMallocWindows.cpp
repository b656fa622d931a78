#include "engine/core/memory/FMallocWindows.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/exception/EngineException.h"
#include "memory/LeakCheckRegions.h"
#include "memory/SystemMemoryReport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>

namespace Ogre
{
namespace
{
constexpr std::uint32_t NO_RUN = 0xFFFFFFFFu;
constexpr std::size_t ARENA_SLOTS = 1024;
constexpr std::size_t ARENA_BYTES = ARENA_SLOTS * FMallocWindows::POOL_SPAN;
constexpr std::uint64_t MB = 1024 * 1024;
// Held bytes of one region: two for each of the smallest blocks a pool has.
constexpr std::size_t HELD_BYTES = FMallocWindows::POOL_SPAN / 4;
constexpr std::uint32_t MAX_CACHED = 64;
// A thread caches up to this many bytes of one size class (at least a few blocks).
constexpr std::uint32_t CACHE_BYTES = 256 * 1024;

// Guards every allocator's list of thread caches and each cache's owner.
std::mutex& cacheRegistryLock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::atomic<std::uint64_t> s_nextSerial{1};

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
    // Sums of counts that other threads move may dip below zero for a moment.
    if (value >> 63)
        return;
    std::uint64_t seen = peak.load(std::memory_order_relaxed);
    while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed))
    {
    }
}

double percentUsed(std::uint64_t poolBytes, std::uint64_t waste)
{
    return poolBytes ? double(poolBytes - waste) * 100.0 / double(poolBytes) : 100.0;
}

// Counters written by the owning thread only and read by reports.
void bump(std::atomic<std::uint64_t>& counter)
{
    counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
} // namespace

struct FMallocWindows::ThreadCache
{
    struct Cached
    {
        void* block;
        std::atomic<std::uint8_t>* held;
    };
    struct Bin
    {
        std::atomic<std::uint32_t> count;
        std::uint32_t capacity;
        std::atomic<std::uint64_t> allocs; // blocks handed out by this thread
        std::atomic<std::uint64_t> frees;  // blocks freed by this thread
        std::uint64_t publishedNet;        // allocs - frees when last published
        Cached slots[MAX_CACHED];
    };

    // The owner's serial; 0 once the owner has let the cache go.
    std::atomic<std::uint64_t> serial;
    FMallocWindows* owner;
    ThreadCache* nextInThread;
    ThreadCache* nextOfOwner;
    ThreadCache** prevOfOwner;
    Bin bins[POOL_TABLE_COUNT];
};

namespace
{
// The calling thread's caches, the one used last first. Initial-exec: the allocator is
// linked into the program, and this is read on every allocation.
__attribute__((tls_model("initial-exec"))) thread_local FMallocWindows::ThreadCache* t_caches = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local bool t_threadEnding = false;
} // namespace

// Gives the thread's caches back when the thread ends.
struct ThreadCacheReaper
{
    bool armed = false;
    ~ThreadCacheReaper() { FMallocWindows::releaseThreadCaches(); }
};

namespace
{
thread_local ThreadCacheReaper t_reaper;
} // namespace

std::size_t FMallocWindows::getTableBlockSize(std::size_t i)
{
    static const std::uint32_t first[] = {8, 10, 12, 16, 32, 48};
    if (i < 6)
        return first[i];
    const std::size_t n = i - 2; // 4 to 40
    return ((n % 4) + 4) << ((n + 8) / 4 + 1);
}

FMallocWindows::FMallocWindows() : m_serial(s_nextSerial.fetch_add(1, std::memory_order_relaxed))
{
    for (auto& slot : m_level1)
        slot.store(nullptr, std::memory_order_relaxed);
    std::memset(m_sizeMap, 0, sizeof(m_sizeMap));
}

FMallocWindows::~FMallocWindows()
{
    if (m_initialised)
        exit();
    detachCaches();
    for (char* arena : m_arenas)
    {
        LeakCheckRegions::remove(arena, ARENA_BYTES);
        munmap(arena, ARENA_BYTES);
    }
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
        table.index = static_cast<std::uint32_t>(i);
        table.reciprocal = ((std::uint64_t(1) << 32) + table.stride - 1) / table.stride;
        table.heldStep = std::max<std::uint32_t>(2, std::min<std::uint32_t>(table.stride / 8, 64));
        table.cacheCapacity = std::max<std::uint32_t>(4, std::min(MAX_CACHED, CACHE_BYTES / table.blockSize));
        if (POOL_SPAN / table.stride * table.heldStep > HELD_BYTES)
            internalError();
        table.firstPool = nullptr;
        table.firstExhausted = nullptr;
    }
    m_systemTable.blockSize = 0;
    m_systemTable.stride = 0;
    m_systemTable.index = POOL_TABLE_COUNT;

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
    // The caches' blocks stay with their pools.
    detachCaches();
    const std::size_t leafBytes = (sizeof(PoolInfo) + HELD_BYTES) << LEVEL3_BITS;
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

[[gnu::always_inline]] inline FMallocWindows::PoolInfo* FMallocWindows::findPoolInfo(const void* address) const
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
        // The records, then the held bytes of each region (pages given when touched).
        const std::size_t leafBytes = (sizeof(PoolInfo) + HELD_BYTES) << LEVEL3_BITS;
        void* fresh = mmap(nullptr, leafBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                           -1, 0);
        if (fresh == MAP_FAILED)
            outOfMemory(0, leafBytes);
        PoolInfo* made = static_cast<PoolInfo*>(fresh);
        if (slot2.compare_exchange_strong(infos, made, std::memory_order_acq_rel))
            infos = made;
        else
            munmap(made, leafBytes);
    }
    const std::size_t index = region & ((1u << LEVEL3_BITS) - 1);
    PoolInfo* info = &infos[index];
    info->held = reinterpret_cast<std::atomic<std::uint8_t>*>(reinterpret_cast<char*>(infos + (1u << LEVEL3_BITS)) +
                                                              index * HELD_BYTES);
    return info;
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
    raisePeak(m_usedPeak, m_usedCurrent.fetch_add(bytes, std::memory_order_relaxed) + bytes +
                              m_usedPublished.load(std::memory_order_relaxed));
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
    info->reciprocal = table.reciprocal;
    info->stride = table.stride;
    info->heldStep = table.heldStep;
    info->tableIndex = table.index;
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
    LeakCheckRegions::add(base, osBytes);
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
        LeakCheckRegions::add(arena, ARENA_BYTES);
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

// The held byte of a pool block; anything but the start of a block of the pool is an error.
[[gnu::always_inline]] inline std::atomic<std::uint8_t>& FMallocWindows::heldFlag(PoolInfo* pool, const void* block) const
{
    // Pools start at a region's start, so the offset is the address's low bits.
    const std::uint64_t offset = reinterpret_cast<std::uintptr_t>(block) & (POOL_SPAN - 1);
    const std::uint64_t index = (offset * pool->reciprocal) >> 32;
    if (offset >= pool->bytes || index * pool->stride != offset)
        internalError();
    return pool->held[index * pool->heldStep];
}

// Under the table's lock: the last block of the first free run of the first pool with
// free blocks (a new pool when there is none).
void* FMallocWindows::takeBlock(PoolTable& table, std::atomic<std::uint8_t>** held)
{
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
    *held = &heldFlag(pool, block);
    return block;
}

// Under the table's lock: the block becomes a run of one at the head of its pool's runs;
// the pool goes back to the system when it was its last block out.
void FMallocWindows::giveBlock(PoolTable& table, PoolInfo* pool, void* block)
{
    if (!pool->firstRun)
    {
        unlink(pool);
        link(table.firstPool, pool);
    }
    FreeRun* head = pool->firstRun;
    if (head && static_cast<char*>(block) == reinterpret_cast<char*>(head) + std::size_t(head->count) * table.stride)
    {
        // The block just past the first run joins it: it is still the next one out,
        // and blocks given back in address order stay one run.
        ++head->count;
    }
    else
    {
        FreeRun* run = static_cast<FreeRun*>(block);
        run->count = 1;
        run->nextOffset = head ? static_cast<std::uint32_t>(reinterpret_cast<char*>(head) - pool->base) : NO_RUN;
        pool->firstRun = run;
    }
    if (--pool->taken == 0)
        releasePool(table, pool);
}

[[gnu::always_inline]] inline FMallocWindows::ThreadCache* FMallocWindows::threadCache()
{
    ThreadCache* cache = t_caches;
    if (cache && cache->serial.load(std::memory_order_relaxed) == m_serial)
        return cache;
    return threadCacheSlow();
}

FMallocWindows::ThreadCache* FMallocWindows::threadCacheSlow()
{
    if (t_threadEnding)
        return nullptr;
    for (ThreadCache** link = &t_caches; *link;)
    {
        ThreadCache* cache = *link;
        const std::uint64_t serial = cache->serial.load(std::memory_order_acquire);
        if (serial == 0)
        {
            // Its allocator let it go: nobody else refers to it any more.
            *link = cache->nextInThread;
            std::free(cache);
            continue;
        }
        if (serial == m_serial)
        {
            *link = cache->nextInThread;
            cache->nextInThread = t_caches;
            t_caches = cache;
            return cache;
        }
        link = &cache->nextInThread;
    }

    t_reaper.armed = true; // the thread gives its caches back when it ends
    ThreadCache* cache = static_cast<ThreadCache*>(std::calloc(1, sizeof(ThreadCache)));
    if (!cache)
        return nullptr; // the locked path serves this thread
    for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
        cache->bins[i].capacity = m_tables[i].cacheCapacity;
    cache->owner = this;
    cache->serial.store(m_serial, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> guard(cacheRegistryLock());
        cache->nextOfOwner = m_caches;
        if (m_caches)
            m_caches->prevOfOwner = &cache->nextOfOwner;
        cache->prevOfOwner = &m_caches;
        m_caches = cache;
    }
    cache->nextInThread = t_caches;
    t_caches = cache;
    return cache;
}

// Raises the used peak by what the bin's thread handed out since it last did.
void FMallocWindows::publishUsed(ThreadCache& cache, std::size_t index)
{
    ThreadCache::Bin& bin = cache.bins[index];
    const std::uint64_t net =
        bin.allocs.load(std::memory_order_relaxed) - bin.frees.load(std::memory_order_relaxed);
    const std::uint64_t delta = (net - bin.publishedNet) * m_tables[index].blockSize;
    bin.publishedNet = net;
    const std::uint64_t published = m_usedPublished.fetch_add(delta, std::memory_order_relaxed) + delta;
    raisePeak(m_usedPeak, m_usedCurrent.load(std::memory_order_relaxed) + published);
}

// Half a cache's worth of blocks out of the pools. A new pool is made only for an
// empty batch, so running out of pages leaves the blocks already taken usable.
void FMallocWindows::refill(ThreadCache& cache, std::size_t index)
{
    PoolTable& table = m_tables[index];
    ThreadCache::Bin& bin = cache.bins[index];
    const std::uint32_t want = std::max<std::uint32_t>(1, bin.capacity / 2);
    std::uint32_t got = 0;
    {
        Platform::CriticalSectionGuard guard(table.lock);
        while (got < want && (got == 0 || table.firstPool))
        {
            ThreadCache::Cached& slot = bin.slots[got];
            slot.block = takeBlock(table, &slot.held);
            ++got;
        }
    }
    bin.count.store(got, std::memory_order_relaxed);
    publishUsed(cache, index);
}

// The oldest count blocks of a bin back to their pools.
void FMallocWindows::flush(ThreadCache& cache, std::size_t index, std::uint32_t count)
{
    PoolTable& table = m_tables[index];
    ThreadCache::Bin& bin = cache.bins[index];
    const std::uint32_t held = bin.count.load(std::memory_order_relaxed);
    count = std::min(count, held);
    // In address order, so neighbours rejoin one run and later go out together to one
    // thread: blocks (and held bytes) of one cache line are then not shared by threads.
    std::sort(bin.slots, bin.slots + count, [](const ThreadCache::Cached& a, const ThreadCache::Cached& b)
              { return std::less<void*>()(a.block, b.block); });
    {
        Platform::CriticalSectionGuard guard(table.lock);
        for (std::uint32_t i = 0; i < count; ++i)
            giveBlock(table, findPoolInfo(bin.slots[i].block), bin.slots[i].block);
    }
    std::memmove(bin.slots, bin.slots + count, (held - count) * sizeof(ThreadCache::Cached));
    bin.count.store(held - count, std::memory_order_relaxed);
    publishUsed(cache, index);
}

void FMallocWindows::releaseThreadCache()
{
    for (ThreadCache* cache = t_caches; cache; cache = cache->nextInThread)
    {
        if (cache->serial.load(std::memory_order_relaxed) != m_serial)
            continue;
        for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
        {
            if (cache->bins[i].count.load(std::memory_order_relaxed))
                flush(*cache, i, MAX_CACHED);
        }
        return;
    }
}

// Under the registry lock: the cache's counts join the allocator's own.
void FMallocWindows::foldCounters(ThreadCache& cache)
{
    for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
    {
        ThreadCache::Bin& bin = cache.bins[i];
        const std::uint64_t allocs = bin.allocs.load(std::memory_order_relaxed);
        const std::uint64_t net = allocs - bin.frees.load(std::memory_order_relaxed);
        m_totalAllocs.fetch_add(allocs, std::memory_order_relaxed);
        m_currentAllocs.fetch_add(net, std::memory_order_relaxed);
        m_usedCurrent.fetch_add(net * m_tables[i].blockSize, std::memory_order_relaxed);
        m_usedPublished.fetch_sub(bin.publishedNet * m_tables[i].blockSize, std::memory_order_relaxed);
        bin.allocs.store(0, std::memory_order_relaxed);
        bin.frees.store(0, std::memory_order_relaxed);
        bin.publishedNet = 0;
    }
    *cache.prevOfOwner = cache.nextOfOwner;
    if (cache.nextOfOwner)
        cache.nextOfOwner->prevOfOwner = cache.prevOfOwner;
    cache.owner = nullptr;
}

// Under the registry lock, on the cache's own thread as it ends.
void FMallocWindows::returnCache(ThreadCache& cache)
{
    for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
    {
        if (cache.bins[i].count.load(std::memory_order_relaxed))
            flush(cache, i, MAX_CACHED);
    }
    foldCounters(cache);
    cache.serial.store(0, std::memory_order_release);
}

// Lets every thread's cache go: their threads free them on their next call or end.
void FMallocWindows::detachCaches()
{
    std::lock_guard<std::mutex> guard(cacheRegistryLock());
    while (ThreadCache* cache = m_caches)
    {
        foldCounters(*cache);
        cache->serial.store(0, std::memory_order_release);
    }
}

void FMallocWindows::releaseThreadCaches()
{
    t_threadEnding = true;
    while (ThreadCache* cache = t_caches)
    {
        t_caches = cache->nextInThread;
        {
            std::lock_guard<std::mutex> guard(cacheRegistryLock());
            if (cache->serial.load(std::memory_order_acquire) != 0)
                cache->owner->returnCache(*cache);
        }
        std::free(cache);
    }
}

void* FMallocWindows::alloc(std::size_t size)
{
    // The common case first, in as few steps as can be: a block from the thread's cache.
    if (size <= MAX_POOLED_SIZE)
    {
        ThreadCache* cache = t_caches;
        if (__builtin_expect(cache && cache->serial.load(std::memory_order_relaxed) == m_serial, 1))
        {
            ThreadCache::Bin& bin = cache->bins[m_sizeMap[size]];
            const std::uint32_t count = bin.count.load(std::memory_order_relaxed);
            if (__builtin_expect(count != 0, 1))
            {
                const ThreadCache::Cached slot = bin.slots[count - 1];
                bin.count.store(count - 1, std::memory_order_relaxed);
                slot.held->store(1, std::memory_order_relaxed);
                bump(bin.allocs);
                return slot.block;
            }
        }
    }
    return allocSlow(size);
}

[[gnu::noinline]] void* FMallocWindows::allocSlow(std::size_t size)
{
    if (size > MAX_POOLED_SIZE)
        return allocLarge(size);

    const std::size_t index = m_sizeMap[size];
    if (ThreadCache* cache = threadCache())
    {
        ThreadCache::Bin& bin = cache->bins[index];
        if (bin.count.load(std::memory_order_relaxed) == 0)
            refill(*cache, index);
        const std::uint32_t count = bin.count.load(std::memory_order_relaxed) - 1;
        const ThreadCache::Cached slot = bin.slots[count];
        bin.count.store(count, std::memory_order_relaxed);
        slot.held->store(1, std::memory_order_relaxed);
        bump(bin.allocs);
        return slot.block;
    }

    PoolTable& table = m_tables[index];
    std::atomic<std::uint8_t>* held = nullptr;
    void* block;
    {
        Platform::CriticalSectionGuard guard(table.lock);
        block = takeBlock(table, &held);
    }
    held->store(1, std::memory_order_relaxed);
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
    LeakCheckRegions::remove(base, osBytes);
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

    // A block no caller holds (freed twice, or never handed out) is refused before it
    // can corrupt its pool.
    const std::uint32_t tableIndex = pool->tableIndex;
    std::atomic<std::uint8_t>& held = heldFlag(pool, block);
    if (held.load(std::memory_order_relaxed) == 0)
        internalError();
    held.store(0, std::memory_order_relaxed);

    ThreadCache* cache = t_caches;
    if (__builtin_expect(cache && cache->serial.load(std::memory_order_relaxed) == m_serial, 1))
    {
        ThreadCache::Bin& bin = cache->bins[tableIndex];
        const std::uint32_t count = bin.count.load(std::memory_order_relaxed);
        if (__builtin_expect(count != bin.capacity, 1))
        {
            bin.slots[count] = {block, &held};
            bin.count.store(count + 1, std::memory_order_relaxed);
            bump(bin.frees);
            return;
        }
    }
    freeSlow(pool, block, held);
}

[[gnu::noinline]] void FMallocWindows::freeSlow(PoolInfo* pool, void* block, std::atomic<std::uint8_t>& held)
{
    PoolTable& table = *pool->table;
    if (ThreadCache* cache = threadCache())
    {
        ThreadCache::Bin& bin = cache->bins[table.index];
        if (bin.count.load(std::memory_order_relaxed) == bin.capacity)
            flush(*cache, table.index, bin.capacity / 2);
        const std::uint32_t count = bin.count.load(std::memory_order_relaxed);
        bin.slots[count] = {block, &held};
        bin.count.store(count + 1, std::memory_order_relaxed);
        bump(bin.frees);
        return;
    }

    {
        Platform::CriticalSectionGuard guard(table.lock);
        giveBlock(table, pool, block);
    }
    m_usedCurrent.fetch_sub(table.blockSize, std::memory_order_relaxed);
    m_currentAllocs.fetch_sub(1, std::memory_order_relaxed);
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
        if (heldFlag(pool, block).load(std::memory_order_relaxed) == 0)
            internalError();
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

    // Blocks in the threads' caches are out of their pools but free.
    std::uint64_t cached[POOL_TABLE_COUNT] = {};
    {
        std::lock_guard<std::mutex> guard(cacheRegistryLock());
        for (const ThreadCache* cache = m_caches; cache; cache = cache->nextOfOwner)
        {
            for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
                cached[i] += cache->bins[i].count.load(std::memory_order_relaxed);
        }
    }

    long long allPools = 0, allTaken = 0;
    std::uint64_t allBytes = 0, allWaste = 0;
    for (PoolTable& table : m_tables)
    {
        long long pools = 0, taken = -static_cast<long long>(cached[&table - m_tables]);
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
        taken = std::max(taken, 0LL); // caches read a moment apart from the pools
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
    {
        // A cache's counts move into the allocator's under this lock (an ending thread,
        // a detach): read both sides under it, or a move between the two reads is lost.
        std::lock_guard<std::mutex> guard(cacheRegistryLock());
        stats.usedCurrent = m_usedCurrent.load(std::memory_order_relaxed);
        stats.currentAllocs = m_currentAllocs.load(std::memory_order_relaxed);
        stats.totalAllocs = m_totalAllocs.load(std::memory_order_relaxed);
        for (const ThreadCache* cache = m_caches; cache; cache = cache->nextOfOwner)
        {
            for (std::size_t i = 0; i < POOL_TABLE_COUNT; ++i)
            {
                const ThreadCache::Bin& bin = cache->bins[i];
                const std::uint64_t allocs = bin.allocs.load(std::memory_order_relaxed);
                const std::uint64_t net = allocs - bin.frees.load(std::memory_order_relaxed);
                stats.totalAllocs += allocs;
                stats.currentAllocs += net;
                stats.usedCurrent += net * m_tables[i].blockSize;
            }
        }
    }
    raisePeak(m_usedPeak, stats.usedCurrent);
    stats.usedPeak = m_usedPeak.load(std::memory_order_relaxed);
    return stats;
}

std::size_t FMallocWindows::getBlockSizeFor(std::size_t size) const
{
    return size > MAX_POOLED_SIZE ? 0 : m_tables[m_sizeMap[size]].blockSize;
}
} // namespace Ogre
