#include "client/core/cipher/Encrypter.h"

void Encrypter::setKind(std::int32_t kind, std::uint32_t key0, std::uint32_t key1)
{
    m_kind = kind;
    std::uint8_t key[8];
    for (int i = 0; i < 4; ++i)
    {
        key[i] = static_cast<std::uint8_t>(key0 >> (8 * i));
        key[4 + i] = static_cast<std::uint8_t>(key1 >> (8 * i));
    }
    m_passThrough.setKey(key, 4);
    m_des.setKey(key, 8);
}

int Encrypter::crypt(void* data, int* length, bool decipher)
{
    if (!m_enabled)
        return 0;
    IStreamEncrypt* cipher = m_kind == KindPassThrough ? static_cast<IStreamEncrypt*>(&m_passThrough)
                             : m_kind == KindDes       ? static_cast<IStreamEncrypt*>(&m_des)
                                                       : nullptr;
    if (cipher)
    {
        if (decipher)
            cipher->decrypt(data, data, *length, length);
        else
            cipher->encrypt(data, data, *length, length);
    }
    return 1;
}

int Encrypter::encrypt(void* data, int* length)
{
    return crypt(data, length, false);
}

int Encrypter::decrypt(void* data, int* length)
{
    return crypt(data, length, true);
}
