#pragma once
#include "engine/core/memory/AllocKind.h"
#include "engine/core/memory/CategorisedAllocPolicy.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace Ogre
{
// The allocator of engine containers and strings. The tag says what kind of data the
// container holds; it is a property of the type only and is not passed to the heap.
// It holds no state, so all copies are interchangeable.
template <class T, class Policy = CategorisedAllocPolicy<ENGINE_MEMCATEGORY_GENERAL>,
          std::uint32_t Tag = ALLOC_STL>
class STLAllocator
{
public:
    using value_type = T;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    static constexpr std::uint32_t TAG = Tag;

    // Rebinding keeps category and tag, so that rebinding back gives the same type.
    template <class U> struct rebind
    {
        using other = STLAllocator<U, Policy, Tag>;
    };

    STLAllocator() noexcept = default;
    template <class U> STLAllocator(const STLAllocator<U, Policy, Tag>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (count > max_size())
            throw std::bad_alloc();
        void* block = Policy::allocateBytes(count * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) noexcept { Policy::deallocateBytes(block); }
    std::size_t max_size() const noexcept { return Policy::getMaxAllocationSize(); }

    T* address(T& x) const noexcept { return &x; }
    const T* address(const T& x) const noexcept { return &x; }
};

template <class T, class U, class P, std::uint32_t A, std::uint32_t B>
bool operator==(const STLAllocator<T, P, A>&, const STLAllocator<U, P, B>&) noexcept
{
    return true;
}
template <class T, class U, class P, std::uint32_t A, std::uint32_t B>
bool operator!=(const STLAllocator<T, P, A>&, const STLAllocator<U, P, B>&) noexcept
{
    return false;
}
} // namespace Ogre
