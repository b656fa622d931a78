// The link's DES payload cipher (ECB over whole blocks, in place) beside
// OpenSSL's DES-ECB from libcrypto (legacy provider), on the same 1 MiB buffer.
#include "client/core/cipher/DesEncrypter.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
const std::size_t kBytes = 1 << 20;
const std::uint8_t kKey[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};

std::vector<std::uint8_t> buffer()
{
    std::vector<std::uint8_t> b(kBytes);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return b;
}

// DES-ECB without padding from OpenSSL 3; null when the legacy provider is missing.
EVP_CIPHER_CTX* openSslContext(EVP_CIPHER** cipher)
{
    static OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    static OSSL_PROVIDER* base = OSSL_PROVIDER_load(nullptr, "default");
    if (!legacy || !base)
        return nullptr;
    *cipher = EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr);
    if (!*cipher)
        return nullptr;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!EVP_EncryptInit_ex2(ctx, *cipher, kKey, nullptr, nullptr))
    {
        EVP_CIPHER_CTX_free(ctx);
        return nullptr;
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    return ctx;
}

void BM_LinkDes(benchmark::State& state)
{
    DesEncrypter des;
    des.setKey(kKey, 8);
    auto data = buffer();
    for (auto _ : state)
    {
        int n = 0;
        des.encrypt(data.data(), data.data(), static_cast<int>(data.size()), &n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_LinkDes);

void BM_OpenSslDesEcb(benchmark::State& state)
{
    EVP_CIPHER* cipher = nullptr;
    EVP_CIPHER_CTX* ctx = openSslContext(&cipher);
    if (!ctx)
    {
        state.SkipWithError("OpenSSL DES-ECB (legacy provider) not available");
        return;
    }
    // Same key, same answer: both sides compute the same thing.
    DesEncrypter des;
    des.setKey(kKey, 8);
    std::uint8_t block[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, ours[8], theirs[8];
    int n = 0;
    des.encrypt(block, ours, 8, &n);
    EVP_EncryptUpdate(ctx, theirs, &n, block, 8);
    if (std::memcmp(ours, theirs, 8) != 0)
    {
        state.SkipWithError("ciphers disagree");
        return;
    }
    auto data = buffer();
    std::vector<std::uint8_t> out(kBytes);
    for (auto _ : state)
    {
        int len = 0;
        EVP_EncryptUpdate(ctx, out.data(), &len, data.data(), static_cast<int>(data.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
}
BENCHMARK(BM_OpenSslDesEcb);
} // namespace

BENCHMARK_MAIN();
