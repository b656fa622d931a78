#pragma once
#include "engine/core/memory/EngineMemory.h"

#include <atomic>
#include <cstddef>
#include <new>

namespace Ogre
{
// A growable vector of pointers whose slots never move: segment k holds
// FirstSegment << k slots. One writer at a time (the caller's lock) appends; readers
// take slots by index without a lock, and see a slot only once its value is stored.
template <class T, std::size_t FirstSegment = 65536, std::size_t SegmentCount = 16> class ConcurrentVector
{
    static_assert((FirstSegment & (FirstSegment - 1)) == 0, "segment size is a power of two");

public:
    ConcurrentVector() { allocateSegment(0); }
    ~ConcurrentVector()
    {
        for (auto& segment : mSegments)
            engineFree(segment.load(std::memory_order_relaxed));
    }
    ConcurrentVector(const ConcurrentVector&) = delete;
    ConcurrentVector& operator=(const ConcurrentVector&) = delete;

    static constexpr std::size_t capacityLimit()
    {
        return FirstSegment * ((std::size_t(1) << SegmentCount) - 1);
    }

    std::size_t size() const { return mSize.load(std::memory_order_acquire); }

    // Appends and returns the new slot's index; false when the vector is full or a
    // segment cannot be allocated.
    bool pushBack(T* value, std::size_t& index)
    {
        const std::size_t at = mSize.load(std::memory_order_relaxed);
        std::size_t segment, offset;
        locate(at, segment, offset);
        if (segment >= SegmentCount)
            return false;
        if (offset == 0 && !mSegments[segment].load(std::memory_order_relaxed) && !allocateSegment(segment))
            return false;
        mSegments[segment].load(std::memory_order_relaxed)[offset].store(value, std::memory_order_release);
        mSize.store(at + 1, std::memory_order_release);
        index = at;
        return true;
    }

    // The value at index; null beyond the end.
    T* get(std::size_t index) const
    {
        if (index >= size())
            return nullptr;
        std::size_t segment, offset;
        locate(index, segment, offset);
        return mSegments[segment].load(std::memory_order_acquire)[offset].load(std::memory_order_acquire);
    }

private:
    using Slot = std::atomic<T*>;

    static void locate(std::size_t index, std::size_t& segment, std::size_t& offset)
    {
        const std::size_t shifted = index / FirstSegment + 1;
        segment = 0;
        while ((shifted >> (segment + 1)) != 0)
            ++segment;
        offset = index - FirstSegment * ((std::size_t(1) << segment) - 1);
    }

    bool allocateSegment(std::size_t segment)
    {
        const std::size_t count = FirstSegment << segment;
        Slot* slots = static_cast<Slot*>(engineMalloc(count * sizeof(Slot)));
        if (!slots)
            return false;
        for (std::size_t i = 0; i < count; ++i)
            new (&slots[i]) Slot(nullptr);
        mSegments[segment].store(slots, std::memory_order_release);
        return true;
    }

    std::atomic<Slot*> mSegments[SegmentCount] = {};
    std::atomic<std::size_t> mSize{0};
};
} // namespace Ogre
