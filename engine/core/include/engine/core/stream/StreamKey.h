#pragma once
#include <cstddef>
#include <cstdint>

namespace Ogre
{
// The one-byte key XORed onto package bytes. The package codec derives it at start-up
// and sets it here, before any package is opened; the unscrambling streams read it.
// (It lives with the streams, not the codec, because the codec works on streams.)
class StreamKey
{
public:
    static void set(std::uint8_t key);
    static std::uint8_t get();
    // XORs every byte with the key; the same call scrambles and unscrambles.
    static void apply(void* buffer, std::size_t count);
};
} // namespace Ogre
