#include "client/core/cipher/DesEncrypter.h"

#include <cstring>

namespace
{
// The tables of FIPS 46-3; the lookup tables below are made from them once.
const std::uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                              62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                              57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                              61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

const std::uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                             2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

const std::uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                               35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                               46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

const std::uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                               26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                               51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

const std::uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

const std::uint8_t kS[8][64] = {
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    {7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    {2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    {4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11},
};

// Bit n (1 = most significant) of a value `width` bits wide.
inline std::uint64_t bitOf(std::uint64_t v, int n, int width)
{
    return (v >> (width - n)) & 1u;
}

std::uint64_t permute(std::uint64_t in, const std::uint8_t* table, int outBits, int inBits)
{
    std::uint64_t out = 0;
    for (int i = 0; i < outBits; ++i)
        out = (out << 1) | bitOf(in, table[i], inBits);
    return out;
}

inline std::uint32_t rotr(std::uint32_t v, int n)
{
    return (v >> n) | (v << (32 - n));
}

inline std::uint32_t rotl(std::uint32_t v, int n)
{
    return (v << n) | (v >> (32 - n));
}

// Lookup tables: the initial and final permutations per input byte, and the
// S-boxes combined with P, indexed by a byte whose top six bits are the S-box input.
struct DesTables
{
    std::uint64_t ip[8][256];
    std::uint64_t fp[8][256];
    std::uint32_t sp[8][256];

    DesTables()
    {
        std::uint8_t fpTable[64];
        for (int i = 0; i < 64; ++i)
            fpTable[kIP[i] - 1] = static_cast<std::uint8_t>(i + 1);
        for (int b = 0; b < 8; ++b)
        {
            for (int v = 0; v < 256; ++v)
            {
                std::uint64_t in = static_cast<std::uint64_t>(v) << (56 - 8 * b);
                ip[b][v] = permute(in, kIP, 64, 64);
                fp[b][v] = permute(in, fpTable, 64, 64);
            }
        }
        for (int s = 0; s < 8; ++s)
        {
            for (int v = 0; v < 256; ++v)
            {
                int x = v >> 2;
                int row = ((x >> 4) & 2) | (x & 1);
                int col = (x >> 1) & 0xF;
                std::uint32_t out = static_cast<std::uint32_t>(kS[s][row * 16 + col]) << (28 - 4 * s);
                sp[s][v] = static_cast<std::uint32_t>(permute(out, kP, 32, 32));
            }
        }
    }

    static const DesTables& get()
    {
        static const DesTables tables;
        return tables;
    }
};

inline std::uint64_t applyPermutation(const std::uint64_t (&t)[8][256], std::uint64_t x)
{
    return t[0][(x >> 56) & 0xFF] ^ t[1][(x >> 48) & 0xFF] ^ t[2][(x >> 40) & 0xFF] ^ t[3][(x >> 32) & 0xFF] ^
           t[4][(x >> 24) & 0xFF] ^ t[5][(x >> 16) & 0xFF] ^ t[6][(x >> 8) & 0xFF] ^ t[7][x & 0xFF];
}

inline std::uint64_t loadBlock(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

inline void storeBlock(std::uint64_t v, std::uint8_t* p)
{
    for (int i = 7; i >= 0; --i)
    {
        p[i] = static_cast<std::uint8_t>(v);
        v >>= 8;
    }
}
} // namespace

DesEncrypter::DesEncrypter()
{
    std::memset(m_schedule, 0, sizeof m_schedule);
    DesTables::get();
}

int DesEncrypter::setKey(const void* key, int /*size*/)
{
    if (!key)
        return 0;
    const std::uint64_t k = loadBlock(static_cast<const std::uint8_t*>(key));
    const std::uint64_t cd = permute(k, kPC1, 56, 64);
    std::uint32_t c = static_cast<std::uint32_t>(cd >> 28) & 0x0FFFFFFF;
    std::uint32_t d = static_cast<std::uint32_t>(cd) & 0x0FFFFFFF;
    for (int round = 0; round < 16; ++round)
    {
        for (int s = 0; s < kShifts[round]; ++s)
        {
            c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
        }
        const std::uint64_t sub = permute((static_cast<std::uint64_t>(c) << 28) | d, kPC2, 48, 56);
        std::uint32_t odd = 0, even = 0;
        for (int s = 0; s < 8; ++s)
        {
            std::uint32_t six = static_cast<std::uint32_t>(sub >> (42 - 6 * s)) & 0x3F;
            std::uint32_t& word = (s % 2 == 0) ? odd : even;
            word |= (six << 2) << (24 - 8 * (s / 2));
        }
        m_schedule[round][0] = odd;
        m_schedule[round][1] = even;
    }
    m_tail.setKey(&m_schedule[0][0], 4);
    return 1;
}

std::uint64_t DesEncrypter::cryptBlock(std::uint64_t block, bool decipher) const
{
    const DesTables& t = DesTables::get();
    const std::uint64_t x = applyPermutation(t.ip, block);
    std::uint32_t l = static_cast<std::uint32_t>(x >> 32);
    std::uint32_t r = static_cast<std::uint32_t>(x);
    for (int i = 0; i < 16; ++i)
    {
        const std::uint32_t* k = m_schedule[decipher ? 15 - i : i];
        // Each byte of u and v holds one S-box input (with two spare low bits).
        const std::uint32_t u = rotr(r, 1) ^ k[0];
        const std::uint32_t v = rotl(r, 3) ^ k[1];
        const std::uint32_t f = t.sp[0][u >> 24] ^ t.sp[2][(u >> 16) & 0xFF] ^ t.sp[4][(u >> 8) & 0xFF] ^
                                t.sp[6][u & 0xFF] ^ t.sp[1][v >> 24] ^ t.sp[3][(v >> 16) & 0xFF] ^
                                t.sp[5][(v >> 8) & 0xFF] ^ t.sp[7][v & 0xFF];
        const std::uint32_t next = l ^ f;
        l = r;
        r = next;
    }
    return applyPermutation(t.fp, (static_cast<std::uint64_t>(r) << 32) | l);
}

void DesEncrypter::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    storeBlock(cryptBlock(loadBlock(in), false), out);
}

void DesEncrypter::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    storeBlock(cryptBlock(loadBlock(in), true), out);
}

int DesEncrypter::crypt(const void* src, void* dst, int length, int* outLength, bool decipher)
{
    if (length < 0 || (length > 0 && (!src || !dst)))
        return 0;
    const auto* in = static_cast<const std::uint8_t*>(src);
    auto* out = static_cast<std::uint8_t*>(dst);
    int done = 0;
    for (; done + 8 <= length; done += 8)
        storeBlock(cryptBlock(loadBlock(in + done), decipher), out + done);
    if (done < length)
    {
        int rest = length - done;
        int ok = decipher ? m_tail.decrypt(in + done, out + done, rest, outLength)
                          : m_tail.encrypt(in + done, out + done, rest, outLength);
        if (!ok)
            return 0;
    }
    if (outLength)
        *outLength = length;
    return 1;
}

int DesEncrypter::encrypt(const void* src, void* dst, int length, int* outLength)
{
    return crypt(src, dst, length, outLength, false);
}

int DesEncrypter::decrypt(const void* src, void* dst, int length, int* outLength)
{
    return crypt(src, dst, length, outLength, true);
}
