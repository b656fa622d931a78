#include "engine/core/memory/MemoryConfig.h"

#include "engine/core/memdebug/FMallocBackTrace.h"
#include "engine/core/memdebug/FMallocHeapCheck.h"
#include "engine/core/memory/FMallocAnsi.h"
#include "engine/core/memory/FMallocVirtualAlloc.h"
#include "engine/core/memory/FMallocWindows.h"

#include <cstdio>
#include <cstring>

namespace Ogre
{
MemoryConfig MemoryConfig::read(const char* path)
{
    MemoryConfig config;
    std::FILE* file = std::fopen(path, "r");
    if (!file)
        return config;

    char line[256];
    while (std::fgets(line, sizeof(line), file))
    {
        // A line longer than the buffer ends the reading.
        const std::size_t length = std::strlen(line);
        if (length == sizeof(line) - 1 && line[length - 1] != '\n' && !std::feof(file))
            break;
        if (line[0] == '#')
            continue;
        char key[256];
        char value[256];
        if (std::sscanf(line, "%255s %255s", key, value) != 2)
            continue;
        if (std::strcmp(key, "UseStdAlloc") == 0)
        {
            if (std::strcmp(value, "0") == 0)
                config.allocatorKind = KIND_POOLED;
            else if (std::strcmp(value, "1") == 0)
                config.allocatorKind = KIND_ANSI;
            else if (std::strcmp(value, "2") == 0)
            {
                config.allocatorKind = KIND_ANSI;
                config.debuggerBits = DEBUG_HEAP_CHECK;
            }
        }
        else if (std::strcmp(key, "MemoryAllocator") == 0)
        {
            if (std::strcmp(value, "0") == 0)
                config.allocatorKind = KIND_POOLED;
            else if (std::strcmp(value, "1") == 0)
                config.allocatorKind = KIND_ANSI;
            else if (std::strcmp(value, "2") == 0)
                config.allocatorKind = KIND_PAGES;
        }
        else if (std::strcmp(key, "MemoryDebugger") == 0)
        {
            if (value[0] >= '0' && value[0] <= '3' && value[1] == '\0')
                config.debuggerBits = value[0] - '0';
        }
    }
    std::fclose(file);
    return config;
}

FMalloc* MemoryConfig::buildChain() const
{
    FMalloc* chain = nullptr;
    switch (allocatorKind)
    {
    case KIND_ANSI:
        chain = new FMallocAnsi;
        break;
    case KIND_PAGES:
        chain = new FMallocVirtualAlloc;
        break;
    default:
        chain = new FMallocWindows;
        break;
    }
    // With both bits the back trace is outermost and wraps the heap check.
    if (debuggerBits & DEBUG_HEAP_CHECK)
        chain = new FMallocHeapCheck(chain);
    if (debuggerBits & DEBUG_BACK_TRACE)
        chain = new FMallocBackTrace(chain);
    chain->init();
    return chain;
}

FMalloc* loadMemoryConfig(const char* path)
{
    return MemoryConfig::read(path).buildChain();
}
} // namespace Ogre
