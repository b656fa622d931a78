#include "engine/core/memory/FMallocAnsi.h"

#include <cstdlib>

namespace Ogre
{
void* FMallocAnsi::allocTagged(std::uint32_t, std::size_t size, const char*, std::int32_t)
{
    return std::malloc(size);
}

void* FMallocAnsi::alloc(std::size_t size)
{
    return std::malloc(size);
}

void* FMallocAnsi::reallocTagged(std::uint32_t, void* block, std::size_t size, const char*, std::int32_t)
{
    return realloc(block, size);
}

void* FMallocAnsi::realloc(void* block, std::size_t size)
{
    if (!block)
        return std::malloc(size);
    if (size == 0)
    {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, size);
}

void FMallocAnsi::freeTagged(std::uint32_t, void* block)
{
    std::free(block);
}

void FMallocAnsi::free(void* block)
{
    std::free(block);
}
} // namespace Ogre
