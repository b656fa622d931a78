#include "tessel/msgserver/ServerMsgServer.h"

namespace Tessel
{
void ServerMsgServer::subscribe(std::uint32_t msgId, ServerMsgServerDelegatePtr* holder)
{
    m_hub.subscribe(msgId, holder);
}

void ServerMsgServer::unsubscribe(std::uint32_t msgId, ServerMsgServerDelegatePtr* holder)
{
    m_hub.unsubscribe(msgId, holder);
}

void ServerMsgServer::fire(std::uint32_t connection, std::uint32_t msgId, const void* data, std::int32_t len)
{
    m_hub.fire(msgId, [&](ServerMsgServerDelegateBase* delegate)
               { delegate->invoke(connection, msgId, data, len); });
}
} // namespace Tessel
