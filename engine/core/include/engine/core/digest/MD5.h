#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Ogre
{
// The RFC 1321 MD5 digest, used by the package archives to check their data.
class MD5
{
public:
    MD5();
    // Digests the whole open file, closes it and finalises.
    explicit MD5(std::FILE* file);

    void update(const void* bytes, std::size_t length);
    // Reads the open file in blocks of 1024 bytes to its end, then closes it.
    void update(std::FILE* file);
    // Pads, appends the bit count and keeps the digest; later updates and a second
    // finalise do nothing.
    void finalize();

    // The 16 digest bytes; null before finalising.
    const std::uint8_t* rawDigest() const;
    // The digest as 32 lowercase hexadecimal characters; empty before finalising.
    const std::string& hexdigest();

private:
    void transform(const std::uint8_t block[64]);

    std::uint32_t mState[4];
    std::uint32_t mCount[2]; // bits hashed, low word first
    std::uint8_t mBuffer[64];
    std::uint8_t mDigest[16];
    bool mFinalized = false;
    std::string mHex;
};
} // namespace Ogre
