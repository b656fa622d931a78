#pragma once
#include "engine/core/memory/EngineMemory.h"

#include <cstddef>

namespace Ogre
{
// Memory categories named by engine classes and containers.
enum EngineMemoryCategory : int
{
    ENGINE_MEMCATEGORY_GENERAL = 0,
    ENGINE_MEMCATEGORY_GEOMETRY = 1,
    ENGINE_MEMCATEGORY_SCENE_CONTROL = 3,
    ENGINE_MEMCATEGORY_SCENE_OBJECTS = 4,
    ENGINE_MEMCATEGORY_RESOURCE = 5,
    ENGINE_MEMCATEGORY_GUI = 9,
};

// Allocation policy of one memory category. Every category shares the one engine
// allocator, so a block may be freed through any category's policy.
template <int Category> class CategorisedAllocPolicy
{
public:
    static void* allocateBytes(std::size_t count) { return engineMalloc(count); }
    static void deallocateBytes(void* block) { engineFree(block); }
    static constexpr std::size_t getMaxAllocationSize() { return 0xFFFFFFFFu; }
};
} // namespace Ogre
