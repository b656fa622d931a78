#pragma once
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/slot/Connection.h"

#include <Poco/Runnable.h>

#include <atomic>
#include <list>

namespace Ogre
{
class DownloadMessage;
class ICommandListener;
class IDownloaderServer;
class IDownloadMessageManager;
class INamedPipe;

// Serves one command client: reads messages from its input pipe, fires their events
// and starts the launcher when asked. Runs on a pool thread; made with the global new.
class CommandProcesser : public Poco::Runnable
{
public:
    // Subscribes onStartLauncher to the start-the-launcher kind.
    CommandProcesser(ICommandListener* owner, IDownloadMessageManager* manager, INamedPipe* input,
                     INamedPipe* output, IDownloaderServer* server);
    // Disconnects every subscription.
    ~CommandProcesser() override;
    CommandProcesser(const CommandProcesser&) = delete;
    CommandProcesser& operator=(const CommandProcesser&) = delete;

    // Passes on an earlier start signal, then reads, fires and deletes messages until
    // stopped or the pipe fails; finally reports to the owner, which deletes it.
    void run() override;
    // Sets the stop flag and closes both pipes.
    void stop();

    // The start-the-launcher handler: starts the launcher when game clients are served,
    // else tells the server nobody is. Always handled.
    bool onStartLauncher(DownloadMessage& message);

    bool isStopped() const { return mStop.load(); }
    std::size_t getConnectionCount() const { return mConnections.size(); }

private:
    std::list<Connection, STLAllocator<Connection>> mConnections;
    IDownloadMessageManager* mManager;
    INamedPipe* mInput;
    INamedPipe* mOutput;
    std::atomic<bool> mStop{false};
    ICommandListener* mOwner;
    IDownloaderServer* mServer;
};
} // namespace Ogre
