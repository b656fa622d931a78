#pragma once

namespace Ogre
{
class CommandProcesser;
class DownloadMessage;

// The owner of the command processors (built by the downloader).
class ICommandListener
{
public:
    virtual ~ICommandListener() = default;
    // Whether a start-the-launcher message has been seen.
    virtual bool isLauncherSignalled() const = 0;
    // Writes the message to every connected command client.
    virtual bool broadcast(DownloadMessage& message) = 0;
    // The processor's run loop has ended: the owner removes it from its set, stops it
    // (closing its pipes) and deletes it.
    virtual void processerFinished(CommandProcesser* processer) = 0;
};
} // namespace Ogre
