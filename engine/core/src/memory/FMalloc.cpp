#include "engine/core/memory/FMalloc.h"

namespace Ogre
{
void* FMalloc::allocTagged(std::uint32_t, std::size_t size, const char*, std::int32_t)
{
    return alloc(size);
}

void* FMalloc::alloc(std::size_t)
{
    return nullptr;
}

void* FMalloc::reallocTagged(std::uint32_t, void* block, std::size_t size, const char*, std::int32_t)
{
    return realloc(block, size);
}

void* FMalloc::realloc(void*, std::size_t)
{
    return nullptr;
}

void FMalloc::checkTagged(std::uint32_t, void* block)
{
    check(block);
}

void FMalloc::check(void*) {}

void FMalloc::freeTagged(std::uint32_t, void* block)
{
    free(block);
}

void FMalloc::free(void*) {}
void FMalloc::dumpAllocations() {}
void FMalloc::heapCheck() {}
void FMalloc::init() {}
void FMalloc::exit() {}
} // namespace Ogre
