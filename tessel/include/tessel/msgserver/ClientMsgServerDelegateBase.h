#pragma once
#include "tessel/msgserver/RefCountedDelegate.h"

namespace Tessel
{
// A subscriber of a ClientMsgServer.
class ClientMsgServerDelegateBase : public RefCountedDelegate
{
public:
    virtual std::int32_t invoke(std::uint32_t msgId, const void* data, std::int32_t len) = 0;
};
} // namespace Tessel
