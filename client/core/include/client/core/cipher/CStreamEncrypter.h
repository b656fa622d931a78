#pragma once
#include "client/core/cipher/IStreamEncrypt.h"

// The pass-through cipher: it keeps a 4-byte key and leaves the bytes as they are.
class CStreamEncrypter : public IStreamEncrypt
{
public:
    // Only a 4-byte key is taken.
    int setKey(const void* key, int size) override;
    int encrypt(const void* src, void* dst, int length, int* outLength) override;
    int decrypt(const void* src, void* dst, int length, int* outLength) override;

    std::uint32_t getKey() const { return m_key; }

private:
    std::uint32_t m_key = 0;
};
