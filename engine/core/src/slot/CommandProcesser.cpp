#include "engine/core/slot/CommandProcesser.h"

#include "engine/core/slot/DownloadMessage.h"
#include "engine/core/slot/ICommandListener.h"
#include "engine/core/slot/IDownloadMessageManager.h"
#include "engine/core/slot/IDownloaderServer.h"
#include "engine/core/slot/INamedPipe.h"
#include "engine/core/slot/MemberFunctionSlot.h"
#include "tessel/log/LogMacros.h"

namespace Ogre
{
CommandProcesser::CommandProcesser(ICommandListener* owner, IDownloadMessageManager* manager, INamedPipe* input,
                                   INamedPipe* output, IDownloaderServer* server)
    : mManager(manager), mInput(input), mOutput(output), mOwner(owner), mServer(server)
{
    if (!mManager)
    {
        FCL_LOG_E("CommandProcesser: no message manager, nothing subscribed");
        return;
    }
    SlotSubscriber subscriber(new MemberFunctionSlot<CommandProcesser>(&CommandProcesser::onStartLauncher, this));
    mConnections.push_back(mManager->subscribe(MSG_MessageStartLauncher, subscriber));
}

CommandProcesser::~CommandProcesser()
{
    for (Connection& connection : mConnections)
    {
        Connection held(connection);
        if (!held.isNull())
            held->disconnect();
    }
    mConnections.clear();
}

void CommandProcesser::stop()
{
    mStop = true;
    if (mInput)
        mInput->close();
    if (mOutput)
        mOutput->close();
}

bool CommandProcesser::onStartLauncher(DownloadMessage&)
{
    if (!mServer)
    {
        FCL_LOG_E("CommandProcesser: start of the launcher asked, but there is no downloader server");
        return true;
    }
    if (mServer->busyClientCount() > 0)
        mServer->startLauncher();
    else
        mServer->onNoClients();
    return true;
}

void CommandProcesser::run()
{
    if (mOwner && mOwner->isLauncherSignalled())
    {
        // A client that connects after the signal still gets it.
        SomeMessage::MessageStartLauncher message;
        mOwner->broadcast(message);
    }
    if (!mManager || !mInput)
        FCL_LOG_E("CommandProcesser: no message manager or input pipe, nothing to read");
    while (mManager && mInput && !mStop)
    {
        DownloadMessage* message = nullptr;
        if (!mManager->readMessage(*mInput, message))
            break;
        if (!message)
            continue;
        mManager->fireMessage(*message);
        delete message;
    }
    if (mOwner)
        mOwner->processerFinished(this); // deletes this processor
}
} // namespace Ogre
