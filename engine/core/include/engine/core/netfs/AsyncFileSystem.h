#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <memory>

namespace Ogre
{
class DownloadFileData;
struct AsyncOpenFileRequest;

// The background loader behind the network file system, which fetches the files of
// network packages. The downloads subsystem implements it (the downloader client in the
// game, the in-process downloader in the downloader program); only the interface lives
// here. Priorities: 1 a waiting open on the main thread, 2 on another thread, 90 idle.
class AsyncFileSystem
{
public:
    virtual ~AsyncFileSystem() = default;
    // Fetches the record's file for opens that wait for it; when the download ends the
    // loader writes the local copy and calls DownloadFileData::notifyWaiters.
    virtual void requestData(const std::shared_ptr<DownloadFileData>& download, std::uint16_t priority) = 0;
    virtual void asyncOpen(const AsyncOpenFileRequest& request, std::uint16_t priority) = 0;
    // Downloads the file in the background and keeps it.
    virtual void asyncTouch(const AsyncOpenFileRequest& request, std::uint16_t priority) = 0;
    // Withdraws an earlier touch.
    virtual void asyncUnTouch(const TOgreName& name) = 0;
    // Another open now waits for a download already under way.
    virtual void raisePriority(const std::shared_ptr<DownloadFileData>& download, std::uint16_t priority) = 0;
    // Once per frame on the main thread.
    virtual void update() {}
};
} // namespace Ogre
