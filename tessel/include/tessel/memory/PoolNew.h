#pragma once
#include "tessel/memory/GlobalData.h"
#include "tessel/memory/MemPool_M.h"
#include "tessel/memory/MemoryTracker.h"

#include <cstdint>
#include <new>
#include <utility>

namespace Tessel
{
// Header of a tracked block, between the pool's header and the object(s).
// On a 64-bit build the two names are 8-byte pointers, so the header is
// 24 bytes (12 on the original 32-bit build) and the stored element count
// takes 8 bytes (4 there) to keep the objects 8-aligned. The sizes reported
// to the tracker are the real ones.
struct TrackHeader
{
    const char* pDataType;
    const char* pFileName;
    std::int32_t nFileLine;
    std::uint32_t reserved;
};
static_assert(sizeof(TrackHeader) == 24, "tracked header layout");

const std::uint32_t TrackHeaderSize = sizeof(TrackHeader);
const std::uint32_t TrackCountSize = 8;

namespace detail
{
// Size of a tracked block of count T's, or 0 when it does not fit 32 bits.
std::uint32_t trackedSize(std::uint64_t count, std::uint64_t elementSize, bool storeCount);
// Checks a header found in front of an object; logs and returns false when it
// is not one of ours. *count receives the element count.
bool checkTrackHeader(const void* object, bool countStored, std::uint32_t* count, const TrackHeader** header);
} // namespace detail

// Raw, unconstructed memory for count objects of T from the pool, with the
// allocation site recorded in front of it and counted by the tracker.
// The caller constructs the elements, first to last. Null for count 0 or no memory.
template <class T>
T* poolNew(MemPool_M* pool, const char* className, const char* fileName, int line, unsigned count,
           bool storeCount)
{
    static_assert(alignof(T) <= 8, "tracked blocks are 8-aligned");
    if (count == 0 || !pool)
        return nullptr;
    const std::uint32_t size = detail::trackedSize(count, sizeof(T), storeCount);
    if (size == 0)
        return nullptr;
    char* raw = static_cast<char*>(pool->alloc(size));
    if (!raw)
        return nullptr;
    if (storeCount)
    {
        *reinterpret_cast<std::uint32_t*>(raw) = count;
        raw += TrackCountSize;
    }
    TrackHeader* header = reinterpret_cast<TrackHeader*>(raw);
    header->pDataType = className;
    header->pFileName = fileName;
    header->nFileLine = line;
    header->reserved = 0;
    if (MemoryTracker* tracker = GlobalData::getMemoryTracker())
        tracker->onAlloc(size, className, fileName, line);
    return reinterpret_cast<T*>(raw + TrackHeaderSize);
}

// Counts the release, runs the destructors when asked (first to last) and gives
// the block back. A header that is not ours is logged and the block is kept.
template <class T> void poolDelete(T* object, MemPool_M* pool, bool countStored, bool runDestructors)
{
    if (!object || !pool)
        return;
    std::uint32_t count = 0;
    const TrackHeader* header = nullptr;
    if (!detail::checkTrackHeader(object, countStored, &count, &header))
        return;
    const std::uint32_t size = detail::trackedSize(count, sizeof(T), countStored);
    if (MemoryTracker* tracker = GlobalData::getMemoryTracker())
        tracker->onFree(size, header->pDataType, header->pFileName, header->nFileLine);
    if (runDestructors)
    {
        for (std::uint32_t i = 0; i < count; ++i)
            object[i].~T();
    }
    char* block = reinterpret_cast<char*>(object) - TrackHeaderSize - (countStored ? TrackCountSize : 0);
    pool->free(block);
}

// One object made on the pool and constructed with args; null when no memory.
template <class T, class... Args>
T* poolCreate(MemPool_M* pool, const char* className, const char* fileName, int line, Args&&... args)
{
    T* p = poolNew<T>(pool, className, fileName, line, 1, false);
    return p ? new (p) T(std::forward<Args>(args)...) : nullptr;
}

// Destroys and releases an object made by poolCreate on the same pool.
template <class T> void poolDestroy(T* object, MemPool_M* pool)
{
    poolDelete<T>(object, pool, false, true);
}
} // namespace Tessel

// Site-recording shorthands: the class name is the type's spelling.
#define TESSEL_POOL_CREATE(pool, Type, ...)                                                                  \
    ::Tessel::poolCreate<Type>((pool), #Type, __FILE__, __LINE__, ##__VA_ARGS__)
#define TESSEL_POOL_DESTROY(pool, object) ::Tessel::poolDestroy((object), (pool))
