#pragma once
#include "tessel/msgserver/RefCountedDelegate.h"

namespace Tessel
{
// A subscriber of a ServerMsgServer: its calls lead with the connection word naming the peer.
class ServerMsgServerDelegateBase : public RefCountedDelegate
{
public:
    virtual std::int32_t invoke(std::uint32_t connection, std::uint32_t msgId, const void* data,
                                std::int32_t len) = 0;
};
} // namespace Tessel
