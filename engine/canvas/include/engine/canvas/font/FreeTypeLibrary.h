#pragma once
// One FreeType library with its memory record. Faces and strokers free their blocks
// through the library, so each holder of one keeps the library too: the library ends
// when its last holder goes, whether the font system or a font it handed out.
#include "engine/canvas/font/FreeTypeForward.h"

#include <memory>

namespace Ogre
{
class FreeTypeLibrary
{
public:
    // A library whose blocks go through the engine allocator; null when FreeType fails.
    static std::shared_ptr<FreeTypeLibrary> create();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_LibraryRec_* get() const { return mLibrary; }

private:
    FreeTypeLibrary() = default;
    FT_LibraryRec_* mLibrary = nullptr;
    FT_MemoryRec_* mMemory = nullptr;
};

using FreeTypeLibraryPtr = std::shared_ptr<FreeTypeLibrary>;
} // namespace Ogre
