#pragma once
#include <cstdint>

namespace Tessel
{
// The version record a program carries in its ELF section ".korv_version",
// read back from the file by MiniVersion. The fixed block mirrors the
// platform's fixed file information (52 bytes); then the translation
// (language, code page; 0 when there is none) and the texts as
// "key\0value\0...\0\0".
struct ModuleVersionRecord
{
    static constexpr std::uint32_t Signature = 0xFEEF04BD;
    std::uint32_t signature;
    std::uint32_t structVersion;
    std::uint32_t fileVersionMS;
    std::uint32_t fileVersionLS;
    std::uint32_t productVersionMS;
    std::uint32_t productVersionLS;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOS;
    std::uint32_t fileType;
    std::uint32_t fileSubtype;
    std::uint32_t fileDateMS;
    std::uint32_t fileDateLS;
    std::uint16_t language;
    std::uint16_t codePage;
    char strings[500];
};
} // namespace Tessel

// Puts a version record into the program; use once, at namespace scope of one source file.
// Versions are a.b.c.d; the texts are narrow literals.
#define TESSEL_MODULE_VERSION(a, b, c, d, company, product, description)                                          \
    extern "C" __attribute__((section(".korv_version"), used, aligned(8)))                                       \
    const ::Tessel::ModuleVersionRecord korvModuleVersionRecord = {                                               \
        ::Tessel::ModuleVersionRecord::Signature,                                                                 \
        0x00010000,                                                                                               \
        ((a) << 16) | (b),                                                                                        \
        ((c) << 16) | (d),                                                                                        \
        ((a) << 16) | (b),                                                                                        \
        ((c) << 16) | (d),                                                                                        \
        0x3F,                                                                                                     \
        0,                                                                                                        \
        0x40004,                                                                                                  \
        1,                                                                                                        \
        0,                                                                                                        \
        0,                                                                                                        \
        0,                                                                                                        \
        0x0804,                                                                                                   \
        936,                                                                                                      \
        "CompanyName\0" company "\0ProductName\0" product "\0FileDescription\0" description "\0"}
