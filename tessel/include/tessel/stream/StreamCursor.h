#pragma once
#include <cstdint>

namespace Tessel
{
// The fields shared by the message-buffer writer and reader: the caller's
// bytes, their count, the cursor and the state bits (only ever added).
template <class Byte> class StreamCursor
{
public:
    enum StateBits : std::uint32_t
    {
        AtEnd = 1,       // pos reached size exactly (also set with Failed on overflow)
        Failed = 2,      // not enough room, or a bad argument
        BadArgument = 4, // null pointer or zero length; also an unterminated text read
    };

    StreamCursor(Byte* data, std::uint32_t size) : m_data(data), m_size(size) {}

    Byte* data() const { return m_data; }
    std::uint32_t size() const { return m_size; }
    std::uint32_t pos() const { return m_pos; }
    std::uint32_t state() const { return m_state; }
    // Good means no failure: state 0, or 1 after using the bytes up exactly.
    bool good() const { return m_state <= AtEnd; }
    std::uint32_t remaining() const { return m_size - m_pos; }

protected:
    bool fits(std::uint32_t length) const { return length <= m_size - m_pos; }
    void advance(std::uint32_t length)
    {
        m_pos += length;
        if (m_pos == m_size)
            m_state |= AtEnd;
    }
    void fail(std::uint32_t bits) { m_state |= bits; }
    Byte* cursor() const { return m_data + m_pos; }

private:
    Byte* m_data;
    std::uint32_t m_size;
    std::uint32_t m_pos = 0;
    std::uint32_t m_state = 0;
};
} // namespace Tessel
