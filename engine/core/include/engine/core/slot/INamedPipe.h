#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
// One end of a downloader pipe (built by the downloader on Unix-domain sockets).
// Only the operations the command processing uses are named here.
class INamedPipe
{
public:
    virtual ~INamedPipe() = default;
    // Exactly count bytes; count, or -1 after an error.
    virtual std::int64_t readBytes(void* buffer, std::size_t count) = 0;
    virtual std::int64_t writeBytes(const void* buffer, std::size_t count) = 0;
    // Ends a transfer blocked on the pipe from any thread; later transfers fail.
    virtual void close() = 0;
};
} // namespace Ogre
