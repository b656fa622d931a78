#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
class FMalloc;

// The heap entry points of every engine allocation. The first call of any of them reads
// "config/Memory.cfg" and fixes the allocator chain for the rest of the run.
void* engineMalloc(std::size_t size);
void engineFree(void* block);

// 16-byte aligned blocks: the distance moved up (1 to 16) is kept in the byte before
// the returned address.
void* engineMallocAligned(std::size_t size);
void engineFreeAligned(void* block);

// Frees through engineFree and hands the pointer back.
void* engineFreeArray(void* block);

// The outermost allocator of the chain (built on first use).
FMalloc* getEngineAllocator();
// -1 until the configuration has been read; then 0 pooled, 1 C heap, 2 page runs.
std::int32_t getAllocatorKind();
} // namespace Ogre
