#pragma once
#include "tessel/msgserver/ClientMsgServerDelegatePtr.h"
#include "tessel/msgserver/DelegateHub.h"

#include <cstdint>

namespace Tessel
{
// Subscription hub of the client's own numbered messages (received packets,
// link notifications, raw input). One thread only; no locks.
class ClientMsgServer
{
public:
    ClientMsgServer() = default;
    virtual ~ClientMsgServer() = default;
    ClientMsgServer(const ClientMsgServer&) = delete;
    ClientMsgServer& operator=(const ClientMsgServer&) = delete;

    virtual void subscribe(std::uint32_t msgId, ClientMsgServerDelegatePtr* holder);
    virtual void unsubscribe(std::uint32_t msgId, ClientMsgServerDelegatePtr* holder);
    virtual void fire(std::uint32_t msgId, const void* data, std::int32_t len);

    std::size_t subscriberCount(std::uint32_t msgId) const { return m_hub.subscriberCount(msgId); }

private:
    DelegateHub<ClientMsgServerDelegateBase> m_hub;
};
} // namespace Tessel
