#include "client/core/cipher/CStreamEncrypter.h"
#include "client/core/cipher/DesEncrypter.h"
#include "client/core/cipher/Encrypter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::vector<std::uint8_t> hex(const std::string& s)
{
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(s.substr(i, 2), nullptr, 16)));
    return out;
}

struct KnownAnswer
{
    const char* key;
    const char* plain;
    const char* cipher;
};
} // namespace

TEST(DesEncrypter, MatchesPublishedVectorsBothWays)
{
    const KnownAnswer cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        {"0101010101010101", "95F8A5E5DD31D900", "8000000000000000"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        // Parity bits do not matter: the same key with every parity bit flipped.
        {"123556789ABDDEF0", "0123456789ABCDEF", "85E813540F0AB405"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        DesEncrypter des;
        auto key = hex(c.key);
        ASSERT_EQ(des.setKey(key.data(), 8), 1);
        auto block = hex(c.plain);
        int n = 0;
        ASSERT_EQ(des.encrypt(block.data(), block.data(), 8, &n), 1);
        EXPECT_EQ(n, 8);
        EXPECT_EQ(block, hex(c.cipher));
        ASSERT_EQ(des.decrypt(block.data(), block.data(), 8, &n), 1);
        EXPECT_EQ(block, hex(c.plain));
    }
}

TEST(DesEncrypter, WholeBlocksOnlyAndEveryLengthRoundTrips)
{
    DesEncrypter des;
    auto key = hex("133457799BBCDFF1");
    des.setKey(key.data(), 8);

    // 7 bytes: shorter than a block, unchanged.
    std::vector<std::uint8_t> seven = {1, 2, 3, 4, 5, 6, 7};
    auto copy = seven;
    int n = 0;
    des.encrypt(seven.data(), seven.data(), 7, &n);
    EXPECT_EQ(seven, copy);
    EXPECT_EQ(n, 7);

    // 9 bytes: the first 8 enciphered as one block, the last one plain.
    auto nine = hex("0123456789ABCDEF5A");
    des.encrypt(nine.data(), nine.data(), 9, &n);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(nine, hex("85E813540F0AB4055A"));

    for (int len = 0; len <= 40; ++len)
    {
        std::vector<std::uint8_t> data(len);
        for (int i = 0; i < len; ++i)
            data[i] = static_cast<std::uint8_t>(i * 37 + len);
        auto original = data;
        des.encrypt(data.data(), data.data(), len, &n);
        if (len >= 8)
        {
            EXPECT_NE(data, original) << len;
        }
        des.decrypt(data.data(), data.data(), len, &n);
        EXPECT_EQ(data, original) << len;
        EXPECT_EQ(n, len);
    }

    // Into a separate buffer the tail is copied too.
    auto src = hex("0123456789ABCDEF5A");
    std::vector<std::uint8_t> dst(9, 0);
    des.encrypt(src.data(), dst.data(), 9, &n);
    EXPECT_EQ(dst, hex("85E813540F0AB4055A"));
}

TEST(CStreamEncrypter, TakesOnlyAFourByteKeyAndChangesNothing)
{
    CStreamEncrypter plain;
    const std::uint8_t key[4] = {1, 2, 3, 4};
    EXPECT_EQ(plain.setKey(key, 3), 0);
    EXPECT_EQ(plain.getKey(), 0u);
    EXPECT_EQ(plain.setKey(key, 4), 1);
    EXPECT_EQ(plain.getKey(), 0x04030201u);

    std::vector<std::uint8_t> data = {9, 8, 7};
    int n = 55;
    EXPECT_EQ(plain.encrypt(data.data(), data.data(), 3, &n), 1);
    EXPECT_EQ(data, (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(n, 55);
}

TEST(Encrypter, SwitchKindAndKeyWords)
{
    Encrypter e;
    auto block = hex("0123456789ABCDEF");
    int n = 8;
    // Off: nothing happens and the answer is 0.
    EXPECT_EQ(e.encrypt(block.data(), &n), 0);
    EXPECT_EQ(block, hex("0123456789ABCDEF"));

    // DES key 133457799BBCDFF1 as two little-endian words.
    e.setEnabled(true);
    e.setKind(Encrypter::KindDes, 0x79573413u, 0xF1DFBC9Bu);
    EXPECT_EQ(e.encrypt(block.data(), &n), 1);
    EXPECT_EQ(block, hex("85E813540F0AB405"));
    EXPECT_EQ(e.decrypt(block.data(), &n), 1);
    EXPECT_EQ(block, hex("0123456789ABCDEF"));

    // Pass-through and unknown kinds leave the payload as it is.
    for (std::int32_t kind : {std::int32_t(Encrypter::KindPassThrough), std::int32_t(7)})
    {
        e.setKind(kind, 0x79573413u, 0xF1DFBC9Bu);
        EXPECT_EQ(e.encrypt(block.data(), &n), 1);
        EXPECT_EQ(block, hex("0123456789ABCDEF"));
        EXPECT_EQ(n, 8);
    }
}
