#pragma once
#include "engine/core/memory/FMalloc.h"

namespace Ogre
{
// The engine allocator over the C runtime heap.
class FMallocAnsi : public FMalloc
{
public:
    void* allocTagged(std::uint32_t tag, std::size_t size, const char* file, std::int32_t line) override;
    void* alloc(std::size_t size) override;
    void* reallocTagged(std::uint32_t tag, void* block, std::size_t size, const char* file,
                        std::int32_t line) override;
    void* realloc(void* block, std::size_t size) override;
    void freeTagged(std::uint32_t tag, void* block) override;
    void free(void* block) override;
};
} // namespace Ogre
