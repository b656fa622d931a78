#include "engine/core/digest/MD5.h"

#include <cstring>

namespace Ogre
{
namespace
{
inline std::uint32_t rotateLeft(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

const std::uint32_t SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

const int SHIFTS[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
} // namespace

MD5::MD5() : mState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, mCount{0, 0}
{
    std::memset(mBuffer, 0, sizeof(mBuffer));
    std::memset(mDigest, 0, sizeof(mDigest));
}

MD5::MD5(std::FILE* file) : MD5()
{
    update(file);
    finalize();
}

void MD5::transform(const std::uint8_t block[64])
{
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[i * 4]) | (std::uint32_t(block[i * 4 + 1]) << 8) |
                   (std::uint32_t(block[i * 4 + 2]) << 16) | (std::uint32_t(block[i * 4 + 3]) << 24);
    std::uint32_t a = mState[0], b = mState[1], c = mState[2], d = mState[3];
    for (int i = 0; i < 64; ++i)
    {
        std::uint32_t f;
        int g;
        if (i < 16)
        {
            f = (b & c) | (~b & d);
            g = i;
        }
        else if (i < 32)
        {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        }
        else if (i < 48)
        {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        }
        else
        {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + f + SINES[i] + words[g], SHIFTS[i]);
        a = next;
    }
    mState[0] += a;
    mState[1] += b;
    mState[2] += c;
    mState[3] += d;
}

void MD5::update(const void* bytes, std::size_t length)
{
    if (mFinalized || !bytes)
        return;
    const std::uint8_t* input = static_cast<const std::uint8_t*>(bytes);
    std::size_t used = (mCount[0] >> 3) & 63;
    const std::uint64_t bits = (std::uint64_t(mCount[1]) << 32 | mCount[0]) + std::uint64_t(length) * 8;
    mCount[0] = static_cast<std::uint32_t>(bits);
    mCount[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t i = 0;
    if (used + length >= 64)
    {
        i = 64 - used;
        std::memcpy(mBuffer + used, input, i);
        transform(mBuffer);
        for (; i + 64 <= length; i += 64)
            transform(input + i);
        used = 0;
    }
    std::memcpy(mBuffer + used, input + i, length - i);
}

void MD5::update(std::FILE* file)
{
    if (!file)
        return;
    std::uint8_t block[1024];
    std::size_t read;
    while ((read = std::fread(block, 1, sizeof(block), file)) > 0)
        update(block, read);
    std::fclose(file);
}

void MD5::finalize()
{
    if (mFinalized)
        return;
    std::uint8_t bits[8];
    for (int i = 0; i < 4; ++i)
    {
        bits[i] = static_cast<std::uint8_t>(mCount[0] >> (8 * i));
        bits[i + 4] = static_cast<std::uint8_t>(mCount[1] >> (8 * i));
    }
    static const std::uint8_t padding[64] = {0x80};
    const std::size_t used = (mCount[0] >> 3) & 63;
    update(padding, used < 56 ? 56 - used : 120 - used);
    update(bits, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            mDigest[i * 4 + j] = static_cast<std::uint8_t>(mState[i] >> (8 * j));
    mFinalized = true;
}

const std::uint8_t* MD5::rawDigest() const
{
    return mFinalized ? mDigest : nullptr;
}

const std::string& MD5::hexdigest()
{
    mHex.clear();
    if (!mFinalized)
        return mHex;
    static const char digits[] = "0123456789abcdef";
    for (std::uint8_t byte : mDigest)
    {
        mHex += digits[byte >> 4];
        mHex += digits[byte & 15];
    }
    return mHex;
}
} // namespace Ogre
