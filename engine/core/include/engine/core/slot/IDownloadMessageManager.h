#pragma once
#include "engine/core/slot/Connection.h"
#include "engine/core/slot/DownloadMessage.h"
#include "engine/core/slot/SlotSubscriber.h"

namespace Ogre
{
class INamedPipe;

// The downloader's registry of message kinds with one MessageEvent each (built by the
// downloader).
class IDownloadMessageManager
{
public:
    virtual ~IDownloadMessageManager() = default;
    // Subscribes the functor to the event of the kind; the event then owns it. For a
    // kind without an event the functor is deleted and the connection is empty.
    virtual Connection subscribe(EnumMessageID kind, const SlotSubscriber& subscriber) = 0;
    // Reads one message; false when the pipe failed and the reader must stop, true
    // with or without a message (owned by the caller) otherwise.
    virtual bool readMessage(INamedPipe& pipe, DownloadMessage*& message) = 0;
    // Fires the event of the message's kind; nothing for a kind without one.
    virtual void fireMessage(DownloadMessage& message) = 0;
};
} // namespace Ogre
