#include "standin/Frame.h"

#include "client/core/cipher/DesEncrypter.h"

namespace Standin
{
namespace
{
void cipherInPlace(DesEncrypter* cipher, std::uint8_t* data, std::size_t size, bool decipher)
{
    if (!cipher || size == 0)
        return;
    int n = static_cast<int>(size);
    if (decipher)
        cipher->decrypt(data, data, n, &n);
    else
        cipher->encrypt(data, data, n, &n);
}
} // namespace

Bytes Frame::buildRaw(std::uint16_t lengthField, const Bytes& payload)
{
    Bytes out;
    out.reserve(HeaderSize + payload.size());
    out.push_back(static_cast<std::uint8_t>(lengthField));
    out.push_back(static_cast<std::uint8_t>(lengthField >> 8));
    out.push_back(0);
    out.push_back(0);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes Frame::build(const Bytes& payload, DesEncrypter* cipher)
{
    Bytes out = buildRaw(static_cast<std::uint16_t>(payload.size() + 2), payload);
    cipherInPlace(cipher, out.data() + HeaderSize, payload.size(), false);
    return out;
}

void FrameReader::feed(const std::uint8_t* data, std::size_t size)
{
    if (m_read > 0 && m_read == m_buffer.size())
    {
        m_buffer.clear();
        m_read = 0;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
}

bool FrameReader::next(Bytes& payload)
{
    if (m_failed || m_buffer.size() - m_read < 2)
        return false;
    const std::size_t length = m_buffer[m_read] | (m_buffer[m_read + 1] << 8);
    if (length <= 2 || length > Frame::MaxLengthField)
    {
        m_failed = true;
        return false;
    }
    if (m_buffer.size() - m_read < length + 2)
        return false;
    payload.assign(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read + Frame::HeaderSize),
                   m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read + length + 2));
    cipherInPlace(m_cipher, payload.data(), payload.size(), true);
    m_read += length + 2;
    if (m_read > 65536)
    {
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read));
        m_read = 0;
    }
    return true;
}
} // namespace Standin
