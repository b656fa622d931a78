#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class DesEncrypter;

namespace Standin
{
using Bytes = std::vector<std::uint8_t>;

// The game connection's packet: u16 length (2 + payload), u16 reserved 0,
// payload; the payload enciphered when a cipher is given.
class Frame
{
public:
    static constexpr std::size_t HeaderSize = 4;
    // Largest length field the client accepts (payload 16892 bytes).
    static constexpr std::size_t MaxLengthField = 16894;

    static Bytes build(const Bytes& payload, DesEncrypter* cipher = nullptr);
    // A header with any length field (also ones the client must refuse) and the given payload bytes.
    static Bytes buildRaw(std::uint16_t lengthField, const Bytes& payload);
};

// Cuts received bytes into payloads. Bad length fields stop it (failed()).
class FrameReader
{
public:
    explicit FrameReader(DesEncrypter* cipher = nullptr) : m_cipher(cipher) {}
    void feed(const std::uint8_t* data, std::size_t size);
    // The next whole payload; false when none is complete.
    bool next(Bytes& payload);
    bool failed() const { return m_failed; }

private:
    DesEncrypter* m_cipher;
    Bytes m_buffer;
    std::size_t m_read = 0;
    bool m_failed = false;
};
} // namespace Standin
