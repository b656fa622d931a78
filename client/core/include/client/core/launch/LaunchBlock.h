#pragma once
#include "tessel/string/String.h"

#include <cstddef>
#include <cstdint>

// The launcher's hand-over: a fixed block of 4761 bytes. Fields the client
// uses sit at fixed offsets; the bytes between and after them travel unread.
class LaunchBlock
{
public:
    static const std::uint32_t Size = 4761;
    static const std::uint32_t AddressOffset = 0;
    static const std::uint32_t AddressSize = 16; // text and its terminating zero
    static const std::uint32_t PortOffset = 16;  // signed 32-bit, little-endian
    static const std::uint32_t ServerNameOffset = 341;
    static const std::uint32_t ServerNameSize = 64; // up to the first log-in field
    static const std::uint32_t LoginField1Offset = 405;
    static const std::uint32_t LoginField2Offset = 2453;
    static const std::uint32_t LoginFieldSize = 2048;

    LaunchBlock() { clear(); }

    void clear();
    std::uint8_t* data() { return m_bytes; }
    const std::uint8_t* data() const { return m_bytes; }

    // Longer texts are cut to fit their field with its zero.
    void setAddress(const char* text);
    Tessel::String getAddress() const;
    void setPort(std::int32_t port);
    std::int32_t getPort() const;
    void setServerName(const char* name);
    // Up to the terminating zero, and never past the field.
    Tessel::String getServerName() const;
    // which: 1 or 2; raw bytes, cut to the field; false for another field number.
    bool setLoginField(int which, const void* bytes, std::size_t length);

private:
    void setText(std::uint32_t offset, std::uint32_t size, const char* text);
    Tessel::String getText(std::uint32_t offset, std::uint32_t size) const;

    std::uint8_t m_bytes[Size];
};
