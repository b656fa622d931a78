#pragma once

namespace Ogre
{
// What the command processing asks of the downloader server (built by the downloader).
class IDownloaderServer
{
public:
    virtual ~IDownloaderServer() = default;
    // Game clients being served now.
    virtual int busyClientCount() = 0;
    virtual void startLauncher() = 0;
    // A start request while no game client is served; does nothing by default.
    virtual void onNoClients() = 0;
};
} // namespace Ogre
