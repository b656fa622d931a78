#pragma once
#include "engine/core/package/PackageFileInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
// The directory of PK and MPK packages, after unscrambling: count, then per entry
// nameLength, name, offset, compressedSize, uncompressedSize, compressionType and
// digest, little-endian.
class PackageDirectory
{
public:
    // The fixed bytes of one entry besides its name.
    static constexpr std::size_t ENTRY_FIXED_SIZE = 4 + 8 + 4 + 4 + 1 + 16;

    // Reads the entries, every count and length checked against the directory's bytes
    // first. False with the reason when the directory does not hold what it claims;
    // names are entered in the name pool.
    static bool parse(const std::uint8_t* data, std::size_t length, std::vector<PackageFileInfo>& entries,
                      std::string& reason);
    // A directory as stored: checks the stored bytes against the stored digest (both
    // scrambled with the package key), unscrambles them in place and parses them. The
    // reason of a digest mismatch is "文件列表数据MD5校验失败".
    static bool parseStored(std::vector<std::uint8_t>& stored, const std::uint8_t storedDigest[16],
                            std::vector<PackageFileInfo>& entries, std::string& reason);
    // The directory bytes of the entries (for the tools that write packages).
    static std::vector<std::uint8_t> write(const std::vector<PackageFileInfo>& entries,
                                           const std::vector<std::string>& names);
};
} // namespace Ogre
