#include "tessel/msgserver/ClientMsgServer.h"

#include "tessel/log/LogMacros.h"

namespace Tessel
{
void RefCountedDelegate::logDeadTarget()
{
    FCL_LOG_E("事件回掉对象已经无效\n");
}

void logDuplicateSubscription(std::uint32_t msgId)
{
    FCL_LOG_E("ClientMsgServer::subscribe [%u]\n", msgId);
}

void ClientMsgServer::subscribe(std::uint32_t msgId, ClientMsgServerDelegatePtr* holder)
{
    m_hub.subscribe(msgId, holder);
}

void ClientMsgServer::unsubscribe(std::uint32_t msgId, ClientMsgServerDelegatePtr* holder)
{
    m_hub.unsubscribe(msgId, holder);
}

void ClientMsgServer::fire(std::uint32_t msgId, const void* data, std::int32_t len)
{
    m_hub.fire(msgId, [&](ClientMsgServerDelegateBase* delegate) { delegate->invoke(msgId, data, len); });
}
} // namespace Tessel
