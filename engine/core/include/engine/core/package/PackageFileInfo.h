#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>

namespace Ogre
{
// Compression types of package entries.
enum PackageCompression : std::uint8_t
{
    PACKAGE_PLAIN = 0,
    PACKAGE_LZMA = 1,
    PACKAGE_SNAPPY = 2,
};

// One entry of a package directory.
struct PackageFileInfo
{
    std::uint64_t offset = 0; // of the first stored byte
    TOgreName name;
    std::uint32_t compressedSize = 0; // stored bytes
    std::uint32_t uncompressedSize = 0;
    std::uint8_t compressionType = PACKAGE_PLAIN;
    std::uint8_t digest[16] = {}; // MD5 of the stored bytes, as stored
};
} // namespace Ogre
