#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace Ogre
{
class DownloadFileData;

// One file of a network package.
class NetFileInfo
{
public:
    NetFileInfo() = default;
    virtual ~NetFileInfo() = default;
    NetFileInfo(const NetFileInfo&) = delete;
    NetFileInfo& operator=(const NetFileInfo&) = delete;

    TOgreName name;
    std::uint32_t compressedSize = 0; // stored bytes, as in the local copy
    std::uint32_t uncompressedSize = 0;
    std::uint8_t compressionType = 0;
    std::uint64_t offset = 0; // of the stored bytes in the package data the loader fetches
    std::uint8_t digest[16] = {};

    // The download in flight for this file, null when none; guarded by lock, which is
    // taken before the locks of the download.
    std::shared_ptr<DownloadFileData> download;
    std::mutex lock;
};
} // namespace Ogre
