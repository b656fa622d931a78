#include "client/core/launch/LaunchBlock.h"

#include <algorithm>
#include <cstring>

void LaunchBlock::clear()
{
    std::memset(m_bytes, 0, sizeof(m_bytes));
}

void LaunchBlock::setText(std::uint32_t offset, std::uint32_t size, const char* text)
{
    std::memset(m_bytes + offset, 0, size);
    if (!text)
        return;
    const std::size_t length = std::min<std::size_t>(std::strlen(text), size - 1);
    std::memcpy(m_bytes + offset, text, length);
}

Tessel::String LaunchBlock::getText(std::uint32_t offset, std::uint32_t size) const
{
    const char* text = reinterpret_cast<const char*>(m_bytes + offset);
    const void* zero = std::memchr(text, 0, size);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
    return Tessel::String(text, length);
}

void LaunchBlock::setAddress(const char* text)
{
    setText(AddressOffset, AddressSize, text);
}

Tessel::String LaunchBlock::getAddress() const
{
    return getText(AddressOffset, AddressSize);
}

void LaunchBlock::setPort(std::int32_t port)
{
    const std::uint32_t value = static_cast<std::uint32_t>(port);
    for (int i = 0; i < 4; ++i)
        m_bytes[PortOffset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::int32_t LaunchBlock::getPort() const
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(m_bytes[PortOffset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void LaunchBlock::setServerName(const char* name)
{
    setText(ServerNameOffset, ServerNameSize, name);
}

Tessel::String LaunchBlock::getServerName() const
{
    return getText(ServerNameOffset, ServerNameSize);
}

bool LaunchBlock::setLoginField(int which, const void* bytes, std::size_t length)
{
    if (which != 1 && which != 2)
        return false;
    std::uint8_t* field = m_bytes + (which == 1 ? LoginField1Offset : LoginField2Offset);
    std::memset(field, 0, LoginFieldSize);
    if (bytes)
        std::memcpy(field, bytes, std::min<std::size_t>(length, LoginFieldSize));
    return true;
}
