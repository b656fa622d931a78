#pragma once
#include "client/scene/CDataArchive.h"

// An archive owning its block: a whole file read in, or a block to be written out.
class CMapArchive : public CDataArchive
{
public:
    CMapArchive() = default;
    ~CMapArchive() override;

    // Reads the whole file (resource group "World", else disk) into a block of its size;
    // null for a file that does not open, is empty or does not fit 32 bits.
    CMapArchive* loadFile(const char* path);
    // A block of size bytes, cursor at 0; null for 0 or no memory.
    CMapArchive* allocate(std::uint32_t size);
    // Writes the bytes before the cursor to the file; false when it cannot be written whole.
    bool writeFile(const char* path);
    void freeBuffer();

private:
    char* m_buffer = nullptr;
};
