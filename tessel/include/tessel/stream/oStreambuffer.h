#pragma once
#include "tessel/stream/StreamCursor.h"

#include <cstring>
#include <type_traits>

namespace Tessel
{
// Appends message fields to a caller's buffer: each value as its raw
// little-endian bytes, records as their packed image, no tags, no padding.
// A failed write only adds state bits; later writes still check their own room.
class oStreambuffer : public StreamCursor<std::uint8_t>
{
public:
    oStreambuffer(void* buffer, std::uint32_t size) : StreamCursor(static_cast<std::uint8_t*>(buffer), size)
    {
    }

    template <class T> oStreambuffer& operator<<(const T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "fields are raw byte images");
        static_assert(!std::is_pointer<T>::value, "a pointer never goes on the wire");
        if (!fits(sizeof(T)))
        {
            logOverflow(size(), pos(), sizeof(T));
            fail(AtEnd | Failed);
            return *this;
        }
        std::memcpy(cursor(), &value, sizeof(T));
        advance(sizeof(T));
        return *this;
    }

    // Raw bytes; a zero-terminated text is written with its terminator (length + 1).
    oStreambuffer& write(const void* src, std::uint32_t length)
    {
        if (!src || length == 0)
            fail(Failed | BadArgument);
        else if (!fits(length))
            fail(AtEnd | Failed);
        else
        {
            std::memcpy(cursor(), src, length);
            advance(length);
        }
        return *this;
    }

private:
    static void logOverflow(std::uint32_t size, std::uint32_t pos, std::uint32_t length);
};
} // namespace Tessel
