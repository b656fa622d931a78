#include "engine/core/memory/EngineMemory.h"

#include "engine/core/memory/FMalloc.h"
#include "engine/core/memory/MemoryConfig.h"

#include <atomic>
#include <cstdint>

namespace Ogre
{
namespace
{
std::atomic<std::int32_t> s_allocatorKind{-1};

// Threads may start before the first allocation here, so the chain is built under the
// guard of a function-local static rather than unlocked.
FMalloc* buildProcessChain()
{
    const MemoryConfig config = MemoryConfig::read("config/Memory.cfg");
    FMalloc* chain = config.buildChain();
    s_allocatorKind.store(config.allocatorKind, std::memory_order_release);
    return chain;
}

std::atomic<FMalloc*> s_chain{nullptr};

[[gnu::noinline]] FMalloc* buildOnce()
{
    static FMalloc* const chain = buildProcessChain();
    s_chain.store(chain, std::memory_order_release);
    return chain;
}

// Every allocation asks for the chain: once built, a load instead of a call and a guard.
inline FMalloc* processChain()
{
    FMalloc* chain = s_chain.load(std::memory_order_acquire);
    return chain ? chain : buildOnce();
}
} // namespace

FMalloc* getEngineAllocator()
{
    return processChain();
}

std::int32_t getAllocatorKind()
{
    return s_allocatorKind.load(std::memory_order_acquire);
}

void* engineMalloc(std::size_t size)
{
    return processChain()->alloc(size);
}

void engineFree(void* block)
{
    processChain()->free(block);
}

void* engineMallocAligned(std::size_t size)
{
    unsigned char* raw = static_cast<unsigned char*>(getEngineAllocator()->alloc(size + 16));
    if (!raw)
        return nullptr;
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t shift = 16 - (address & 15); // 1 to 16, never 0
    unsigned char* block = raw + shift;
    block[-1] = static_cast<unsigned char>(shift);
    return block;
}

void engineFreeAligned(void* block)
{
    FMalloc* allocator = getEngineAllocator();
    if (!block)
        return;
    unsigned char* aligned = static_cast<unsigned char*>(block);
    allocator->free(aligned - aligned[-1]);
}

void* engineFreeArray(void* block)
{
    engineFree(block);
    return block;
}
} // namespace Ogre
