#include "client/core/msghandler/ReceivedMsgDispatcher.h"

#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/msgserver/MessageId.h"
#include "tessel/msgserver/MsgServer.h"
#include "tessel/stream/iStreambuffer.h"

namespace
{
Tessel::ClientMsgServerDelegatePtr delegateOf(ReceivedMsgDispatcher* dispatcher)
{
    return Tessel::ClientMsgServerDelegatePtr(
        new Tessel::ClientMsgServerDelegateTemplate<ReceivedMsgDispatcher>(
            &ReceivedMsgDispatcher::onReceivedPacket, dispatcher));
}
} // namespace

void ReceivedMsgDispatcher::subscribe(Tessel::ClientMsgServer& server)
{
    Tessel::ClientMsgServerDelegatePtr holder = delegateOf(this);
    server.subscribe(ReceivedPacketMsg, &holder);
}

void ReceivedMsgDispatcher::unsubscribe(Tessel::ClientMsgServer& server)
{
    Tessel::ClientMsgServerDelegatePtr holder = delegateOf(this);
    server.unsubscribe(ReceivedPacketMsg, &holder);
}

std::int32_t ReceivedMsgDispatcher::onReceivedPacket(std::uint32_t, const void* data, std::int32_t length)
{
    dispatch(m_handlers, data, length);
    return 0;
}

void ReceivedMsgDispatcher::dispatch(Tessel::MsgServer& handlers, const void* data, std::int32_t length)
{
    if (!data || !checkMsgLengthAtLeast(sizeof(Tessel::MessageId), length))
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    Tessel::MessageId id;
    in >> id;
    if (!handlers.getHandler(id.moduleId))
    {
        CLIENT_LOG_E("[ReceivedMsgDispatcher::dispatch]no handler of module %d, sub id %d dropped",
                     id.moduleId, id.subId);
        return;
    }
    handlers.dispatch(0, id.moduleId, id.subId, in.rest(), length - static_cast<std::int32_t>(sizeof(id)));
}
