#include "stream/SuperFastHash.h"

namespace Ogre
{
namespace
{
std::uint32_t get16bits(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t signedByte(unsigned char c)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
}
} // namespace

std::uint32_t superFastHash(const void* data, std::size_t length, std::uint32_t hash)
{
    if (length == 0 || !data)
        return 0;
    if (hash == 0)
        hash = static_cast<std::uint32_t>(length);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::size_t rem = length & 3;
    for (std::size_t blocks = length >> 2; blocks > 0; --blocks)
    {
        hash += get16bits(p);
        std::uint32_t tmp = (get16bits(p + 2) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        p += 4;
        hash += hash >> 11;
    }
    switch (rem)
    {
    case 3:
        hash += get16bits(p);
        hash ^= hash << 16;
        hash ^= signedByte(p[2]) << 18;
        hash += hash >> 11;
        break;
    case 2:
        hash += get16bits(p);
        hash ^= hash << 11;
        hash += hash >> 17;
        break;
    case 1:
        hash += signedByte(p[0]);
        hash ^= hash << 10;
        hash += hash >> 1;
        break;
    default:
        break;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}
} // namespace Ogre
