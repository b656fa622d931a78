#include "client/core/cipher/CStreamEncrypter.h"

#include <cstring>

int CStreamEncrypter::setKey(const void* key, int size)
{
    if (size != 4 || !key)
        return 0;
    std::memcpy(&m_key, key, 4);
    return 1;
}

int CStreamEncrypter::encrypt(const void* src, void* dst, int length, int* /*outLength*/)
{
    // In place nothing moves; a separate destination still gets the bytes.
    if (src != dst && src && dst && length > 0)
        std::memmove(dst, src, static_cast<std::size_t>(length));
    return 1;
}

int CStreamEncrypter::decrypt(const void* src, void* dst, int length, int* outLength)
{
    return encrypt(src, dst, length, outLength);
}
