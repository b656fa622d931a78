#pragma once
#include "tessel/stream/StreamCursor.h"

#include <cstring>
#include <type_traits>

namespace Tessel
{
// Takes message fields from a received payload, the mirror of oStreambuffer.
// It never reads outside [data, data + size).
class iStreambuffer : public StreamCursor<const std::uint8_t>
{
public:
    iStreambuffer(const void* payload, std::uint32_t size)
        : StreamCursor(static_cast<const std::uint8_t*>(payload), size)
    {
    }

    template <class T> iStreambuffer& operator>>(T& out)
    {
        static_assert(std::is_trivially_copyable<T>::value, "fields are raw byte images");
        static_assert(!std::is_pointer<T>::value, "a pointer never comes off the wire");
        if (!fits(sizeof(T)))
        {
            logOverflow(size(), pos(), sizeof(T));
            fail(AtEnd | Failed);
            return *this;
        }
        std::memcpy(&out, cursor(), sizeof(T));
        advance(sizeof(T));
        return *this;
    }

    // A zero-terminated text read in place: text points into the payload.
    // At the end of the payload text becomes null (state |= 3); with no
    // terminator before the end, text and pos stay (state |= 5).
    iStreambuffer& operator>>(const char*& text)
    {
        if (remaining() == 0)
        {
            text = nullptr;
            fail(AtEnd | Failed);
            return *this;
        }
        const void* zero = std::memchr(cursor(), 0, remaining());
        if (!zero)
        {
            fail(AtEnd | BadArgument);
            return *this;
        }
        text = reinterpret_cast<const char*>(cursor());
        advance(static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(zero) - cursor()) + 1);
        return *this;
    }

    iStreambuffer& read(void* dst, std::uint32_t length)
    {
        if (!dst || length == 0)
            fail(Failed | BadArgument);
        else if (!fits(length))
            fail(AtEnd | Failed);
        else
        {
            std::memcpy(dst, cursor(), length);
            advance(length);
        }
        return *this;
    }

    // The unread rest of the payload.
    const std::uint8_t* rest() const { return cursor(); }

private:
    static void logOverflow(std::uint32_t size, std::uint32_t pos, std::uint32_t length);
};
} // namespace Tessel
