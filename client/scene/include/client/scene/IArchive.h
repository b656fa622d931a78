#pragma once
#include <cstdint>

// A cursor over a block of bytes.
class IArchive
{
public:
    // False for a null source, a length of 0 or a write past the end; else copies and advances.
    virtual bool write(const void* source, std::uint32_t length) = 0;
    // The same checks as write; copies out and advances.
    virtual bool read(void* destination, std::uint32_t length) = 0;
    virtual void* current() = 0;
    // Moves on by count and answers the old position; 0 and stays when that passes the end.
    virtual std::uint32_t skip(std::uint32_t count) = 0;
    // Sets the cursor and answers the old position; 0 and stays beyond the end.
    virtual std::uint32_t seek(std::uint32_t position) = 0;
    virtual std::uint32_t tell() = 0;
    virtual std::uint32_t remaining() = 0;

protected:
    ~IArchive() = default;
};
