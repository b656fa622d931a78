#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
namespace Ext
{
class Archive;

// What an archive tells about one of its files, with engine names (OGRE's FileInfo
// carries texts). Package archives add the entry's compression type.
struct FileInfo
{
    const Archive* archive = nullptr;
    TOgreName filename; // relative to the archive, with its folders
    TOgreName path;
    TOgreName basename; // without folders
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    std::uint8_t compressionType = 0;
};
} // namespace Ext
} // namespace Ogre
