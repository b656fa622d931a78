#include "engine/core/memory/FMallocVirtualAlloc.h"

#include "memory/LeakCheckRegions.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace Ogre
{
namespace
{
std::size_t mappedBytes(std::size_t size)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + FMallocVirtualAlloc::HEADER_SIZE + page - 1) / page * page;
}

std::size_t& storedSize(void* block)
{
    return *reinterpret_cast<std::size_t*>(static_cast<char*>(block) - FMallocVirtualAlloc::HEADER_SIZE);
}
} // namespace

void* FMallocVirtualAlloc::alloc(std::size_t size)
{
    if (size > SIZE_MAX - HEADER_SIZE - 65536)
        return nullptr;
    void* base = mmap(nullptr, mappedBytes(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Pages refused: the caller sees null, like the C heap's refusal.
    if (base == MAP_FAILED)
        return nullptr;
    LeakCheckRegions::add(base, mappedBytes(size));
    void* block = static_cast<char*>(base) + HEADER_SIZE;
    storedSize(block) = size;
    return block;
}

void* FMallocVirtualAlloc::realloc(void* block, std::size_t size)
{
    if (!block)
        return alloc(size);
    const std::size_t old = storedSize(block);
    if (old >= size)
        return block;
    void* moved = alloc(size);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, old);
    free(block);
    return moved;
}

void FMallocVirtualAlloc::free(void* block)
{
    if (!block)
        return;
    char* base = static_cast<char*>(block) - HEADER_SIZE;
    const std::size_t bytes = mappedBytes(storedSize(block));
    LeakCheckRegions::remove(base, bytes);
    munmap(base, bytes);
}
} // namespace Ogre
