#pragma once
#include "tessel/msgserver/DelegateHub.h"
#include "tessel/msgserver/ServerMsgServerDelegatePtr.h"

#include <cstdint>

namespace Tessel
{
// The ClientMsgServer of hosts that serve many peers: every fire carries the
// connection word first.
class ServerMsgServer
{
public:
    ServerMsgServer() = default;
    virtual ~ServerMsgServer() = default;
    ServerMsgServer(const ServerMsgServer&) = delete;
    ServerMsgServer& operator=(const ServerMsgServer&) = delete;

    virtual void subscribe(std::uint32_t msgId, ServerMsgServerDelegatePtr* holder);
    virtual void unsubscribe(std::uint32_t msgId, ServerMsgServerDelegatePtr* holder);
    virtual void fire(std::uint32_t connection, std::uint32_t msgId, const void* data, std::int32_t len);

    std::size_t subscriberCount(std::uint32_t msgId) const { return m_hub.subscriberCount(msgId); }

private:
    DelegateHub<ServerMsgServerDelegateBase> m_hub;
};
} // namespace Tessel
