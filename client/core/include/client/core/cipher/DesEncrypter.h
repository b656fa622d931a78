#pragma once
#include "client/core/cipher/CStreamEncrypter.h"

#include <cstdint>

// DES (FIPS 46-3) in electronic-codebook mode over the whole 8-byte blocks of
// a payload; the last (length mod 8) bytes go through the pass-through cipher.
class DesEncrypter : public IStreamEncrypt
{
public:
    DesEncrypter();

    // Always takes the 8 bytes at key; parity bits are ignored.
    int setKey(const void* key, int size) override;
    int encrypt(const void* src, void* dst, int length, int* outLength) override;
    int decrypt(const void* src, void* dst, int length, int* outLength) override;

    // One 8-byte block, in to out (may be the same).
    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    int crypt(const void* src, void* dst, int length, int* outLength, bool decipher);
    std::uint64_t cryptBlock(std::uint64_t block, bool decipher) const;

    CStreamEncrypter m_tail;
    // Per round: the S-box inputs of S1,S3,S5,S7 and of S2,S4,S6,S8, one per byte (top six bits).
    std::uint32_t m_schedule[16][2];
};
