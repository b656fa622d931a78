#pragma once
#include "engine/core/memory/FMalloc.h"

namespace Ogre
{
// The engine allocator that maps a page run of its own for every block. The block's
// size sits in a header before it; the header is 16 bytes (4 on 32-bit) so that blocks
// keep the 16-byte alignment of the heap.
class FMallocVirtualAlloc : public FMalloc
{
public:
    static constexpr std::size_t HEADER_SIZE = 16;

    void* alloc(std::size_t size) override;
    void* realloc(void* block, std::size_t size) override;
    void free(void* block) override;
};
} // namespace Ogre
