#pragma once
#include <cstdint>

namespace Ogre
{
class FMalloc;

// What "config/Memory.cfg" chooses: the base allocator and the debugging layers.
struct MemoryConfig
{
    enum Kind : std::int32_t
    {
        KIND_POOLED = 0,
        KIND_ANSI = 1,
        KIND_PAGES = 2,
    };
    enum DebuggerBit : std::int32_t
    {
        DEBUG_HEAP_CHECK = 1,
        DEBUG_BACK_TRACE = 2,
    };

    std::int32_t allocatorKind = KIND_POOLED;
    std::int32_t debuggerBits = 0;

    // Reads the file; a missing, empty or comment-only file gives the pooled allocator
    // without debugging layers.
    static MemoryConfig read(const char* path);
    // Builds the chain on the C heap, calls its init and returns the outermost allocator.
    FMalloc* buildChain() const;
};

// Reads the configuration and builds its chain.
FMalloc* loadMemoryConfig(const char* path);
} // namespace Ogre
