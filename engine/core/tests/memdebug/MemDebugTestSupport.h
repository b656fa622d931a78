#pragma once
#include "engine/core/memory/FMalloc.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace MemDebugTest
{
// The C heap, counting what reaches it.
class CountingMalloc : public Ogre::FMalloc
{
public:
    void* alloc(std::size_t size) override
    {
        ++allocs;
        return std::malloc(size);
    }
    void* realloc(void* block, std::size_t size) override { return std::realloc(block, size); }
    void free(void* block) override
    {
        if (block)
            ++frees;
        std::free(block);
    }
    void dumpAllocations() override { ++dumps; }

    int allocs = 0;
    int frees = 0;
    int dumps = 0;
};

inline std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace MemDebugTest
