#pragma once
#include "engine/core/memory/CategorisedAllocPolicy.h"

#include <cstddef>
#include <new>

namespace Ogre
{
namespace Ext
{
// Base of engine classes whose objects are created and freed through the engine
// allocator. (OGRE 1.12 has an empty AllocatedObject of its own in namespace Ogre.)
template <class Policy> class AllocatedObject
{
public:
    static void* operator new(std::size_t size) { return allocate(size); }
    static void* operator new[](std::size_t size) { return allocate(size); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { Policy::deallocateBytes(block); }
    static void operator delete(void* block, std::size_t) noexcept { Policy::deallocateBytes(block); }
    static void operator delete[](void* block) noexcept { Policy::deallocateBytes(block); }
    static void operator delete[](void* block, std::size_t) noexcept { Policy::deallocateBytes(block); }
    static void operator delete(void*, void*) noexcept {}

protected:
    ~AllocatedObject() = default;

private:
    static void* allocate(std::size_t size)
    {
        void* block = Policy::allocateBytes(size);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
};

using GeneralAllocatedObject = AllocatedObject<CategorisedAllocPolicy<ENGINE_MEMCATEGORY_GENERAL>>;
} // namespace Ext
} // namespace Ogre
