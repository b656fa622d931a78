#pragma once
#include <cstdint>
#include <string>

namespace Ogre
{
namespace Ext
{
class ConfigFile;
}

// The values from which the package key byte and magic are derived. Packages open only
// with the values they were written with, so the reader and the packer share these
// defaults; an installation may set others in its archive options.
struct PackageCodecSettings
{
    static constexpr std::uint32_t DEFAULT_SEED = 0x4B6F7276u;
    static constexpr std::uint8_t DEFAULT_MAGIC_XOR0 = 0x50;
    static constexpr std::uint8_t DEFAULT_MAGIC_XOR1 = 0x4B;

    static constexpr std::uint32_t DEFAULT_LZMA_MEMORY_LIMIT_MB = 256;

    std::uint32_t seed = DEFAULT_SEED;
    std::uint8_t magicXor0 = DEFAULT_MAGIC_XOR0;
    std::uint8_t magicXor1 = DEFAULT_MAGIC_XOR1;
    // Most memory one LZMA entry's decoder may take: a package entry's header chooses
    // the dictionary size, so a damaged or hostile one could ask for gigabytes.
    std::uint32_t lzmaMemoryLimitMb = DEFAULT_LZMA_MEMORY_LIMIT_MB;

    // Section "VFS", keys "package_seed", "package_magic0", "package_magic1" and
    // "lzma_memory_limit_mb" (decimal or 0x hexadecimal); a missing key keeps its default, an unreadable one is
    // logged and keeps it too.
    static PackageCodecSettings fromConfig(const Ext::ConfigFile& config);
    // The same from a settings file; the defaults when the file is absent.
    static PackageCodecSettings fromFile(const std::string& fileName);
};
} // namespace Ogre
