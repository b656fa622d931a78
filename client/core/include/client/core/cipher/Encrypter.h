#pragma once
#include "client/core/cipher/CStreamEncrypter.h"
#include "client/core/cipher/DesEncrypter.h"

#include <cstdint>

// The link's cipher switch: off, the pass-through cipher (kind 0) or DES (kind 1).
class Encrypter
{
public:
    enum : std::int32_t
    {
        KindPassThrough = 0,
        KindDes = 1,
    };

    virtual ~Encrypter() = default;

    void setEnabled(bool on) { m_enabled = on ? 1 : 0; }
    bool isEnabled() const { return m_enabled != 0; }
    std::int32_t getKind() const { return m_kind; }

    // Kind and keys: the pass-through cipher takes key0, DES the 8 bytes of
    // key0 then key1, each little-endian.
    void setKind(std::int32_t kind, std::uint32_t key0, std::uint32_t key1);

    // In place. 0 while off; 1 otherwise (a kind other than 0 and 1 changes
    // nothing). *length becomes the resulting length.
    int encrypt(void* data, int* length);
    int decrypt(void* data, int* length);

private:
    int crypt(void* data, int* length, bool decipher);

    std::int32_t m_enabled = 0;
    std::int32_t m_kind = KindPassThrough;
    CStreamEncrypter m_passThrough;
    DesEncrypter m_des;
};
