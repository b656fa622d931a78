#pragma once
#include <cstddef>

namespace Tessel
{
// Read-only stream the table and settings readers open their files through.
// The caller owns it and deletes it when done.
class IResourceInputStream
{
public:
    virtual ~IResourceInputStream() = default;
    // Copies up to count bytes; how many arrived (0 at the end).
    virtual std::size_t read(void* buffer, std::size_t count) = 0;
    // Stores up to maxCount characters before the next delimiter, NUL-terminated
    // (buffer holds maxCount + 1), and consumes the delimiter. With '\n' among the
    // delimiters a '\r' just before it is dropped. A longer line comes in pieces.
    virtual std::size_t readLine(char* buffer, std::size_t maxCount, const char* delimiters) = 0;
    virtual bool eof() = 0;
    virtual std::size_t size() = 0;
    virtual void close() = 0;
    virtual std::size_t tell() = 0;
    virtual void seek(std::size_t position) = 0;
};
} // namespace Tessel
