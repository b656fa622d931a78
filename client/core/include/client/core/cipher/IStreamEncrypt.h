#pragma once
#include <cstdint>

// A payload cipher of the client link. The enciphered payload keeps its length.
class IStreamEncrypt
{
public:
    virtual ~IStreamEncrypt() = default;
    // 1 accepted, 0 refused.
    virtual int setKey(const void* key, int size) = 0;
    // Enciphers `length` bytes from src to dst (the link passes one buffer for
    // both); *outLength receives the resulting length. 1 or 0.
    virtual int encrypt(const void* src, void* dst, int length, int* outLength) = 0;
    virtual int decrypt(const void* src, void* dst, int length, int* outLength) = 0;
};
