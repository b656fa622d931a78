#include "engine/canvas/font/FreeTypeLibrary.h"

#include "engine/core/memory/EngineMemory.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstdlib>
#include <cstring>

namespace Ogre
{
namespace
{
// FreeType's blocks go through the engine allocator.
void* ftAlloc(FT_Memory, long size)
{
    return engineMalloc(static_cast<std::size_t>(size));
}

void ftFree(FT_Memory, void* block)
{
    if (block)
        engineFree(block);
}

void* ftRealloc(FT_Memory, long currentSize, long newSize, void* block)
{
    if (currentSize >= newSize)
        return block;
    void* fresh = engineMalloc(static_cast<std::size_t>(newSize));
    if (!fresh)
        return nullptr;
    if (block)
    {
        std::memcpy(fresh, block, static_cast<std::size_t>(currentSize));
        engineFree(block);
    }
    return fresh;
}
} // namespace

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::create()
{
    std::shared_ptr<FreeTypeLibrary> library(new FreeTypeLibrary());
    library->mMemory = static_cast<FT_Memory>(std::malloc(sizeof(FT_MemoryRec_)));
    if (!library->mMemory)
        return nullptr;
    library->mMemory->user = nullptr;
    library->mMemory->alloc = &ftAlloc;
    library->mMemory->free = &ftFree;
    library->mMemory->realloc = &ftRealloc;
    if (FT_New_Library(library->mMemory, &library->mLibrary) != 0)
    {
        library->mLibrary = nullptr;
        return nullptr;
    }
    FT_Add_Default_Modules(library->mLibrary);
    return library;
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (mLibrary)
        FT_Done_Library(mLibrary);
    std::free(mMemory);
}
} // namespace Ogre
