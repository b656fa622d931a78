#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
// The family of the process-wide engine allocator. The program only calls alloc,
// realloc, free and dumpAllocations; the tagged forms pass a block's allocation kind
// between a debugging layer and the allocator it wraps.
class FMalloc
{
public:
    virtual ~FMalloc() = default;

    virtual void* allocTagged(std::uint32_t tag, std::size_t size, const char* file, std::int32_t line);
    virtual void* alloc(std::size_t size);
    virtual void* reallocTagged(std::uint32_t tag, void* block, std::size_t size, const char* file,
                                std::int32_t line);
    virtual void* realloc(void* block, std::size_t size);
    virtual void checkTagged(std::uint32_t tag, void* block);
    virtual void check(void* block);
    virtual void freeTagged(std::uint32_t tag, void* block);
    virtual void free(void* block);
    virtual void dumpAllocations();
    virtual void heapCheck();
    virtual void init();
    virtual void exit();
};
} // namespace Ogre
