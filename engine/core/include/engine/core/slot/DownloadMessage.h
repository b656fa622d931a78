#pragma once
#include "engine/core/memory/AllocatedObject.h"

#include <cstdint>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}

// Kinds of downloader messages; each enumerator bears its class's name.
enum EnumMessageID : std::int32_t
{
    MSG_RequestData = 0,
    MSG_RequestDataSuccess = 1,
    MSG_RequestDataFailed = 2,
    MSG_RequestDataCanceled = 3,
    MSG_TouchData = 4,
    MSG_TouchDataSuccess = 5,
    MSG_TouchDataFailed = 6,
    MSG_TouchDataCanceled = 7,
    MSG_UnTouchData = 8,
    MSG_MessageStartLauncher = 9,
    MSG_OnUpdateProcess = 10,
};

// Base of every downloader message: the argument that message events hand to their
// slots. The kinds, their fields and their pipe form belong to the downloader; slots
// and events only count how many handlers took a message.
class DownloadMessage : public Ext::GeneralAllocatedObject
{
public:
    virtual ~DownloadMessage();

    virtual EnumMessageID getMessageID() const = 0;
    // The kind's payload; the base transfers nothing.
    virtual bool write(Ext::StreamSerialiser& serialiser);
    virtual bool read(Ext::StreamSerialiser& serialiser);

    // How many slots returned true when the message was fired; never sent.
    std::uint32_t handled = 0;
};

namespace SomeMessage
{
// The start-the-launcher signal: no payload.
class MessageStartLauncher : public DownloadMessage
{
public:
    EnumMessageID getMessageID() const override { return MSG_MessageStartLauncher; }
};
} // namespace SomeMessage
} // namespace Ogre
