#pragma once
#include "engine/core/memory/EngineMemory.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace Ogre
{
// The shared count of a SharedPtr: allocated on its own from the engine allocator,
// starting at 1, changed atomically.
class ReferenceCounter
{
public:
    ReferenceCounter() = default;
    ReferenceCounter(const ReferenceCounter&) = delete;
    ReferenceCounter& operator=(const ReferenceCounter&) = delete;

    void addReference() { mCount.fetch_add(1, std::memory_order_relaxed); }
    // True when this took the count to zero.
    bool dropReference() { return mCount.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    std::int32_t getCount() const { return mCount.load(std::memory_order_relaxed); }

    static void* operator new(std::size_t size)
    {
        void* block = engineMalloc(size);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    static void operator delete(void* block) { engineFree(block); }

private:
    std::atomic<std::int32_t> mCount{1};
};
} // namespace Ogre
