#pragma once
#include "tessel/handle/ObjectHandleBase.h"

#include <cstdint>

namespace Tessel
{
class ClientMsgServer;
class MsgServer;
} // namespace Tessel

// The road of a received server message: fired as client message 1036 by
// the main loop, its 16-bit id (module id, sub id) is read and the rest of
// the payload goes to the handler of the module. The page that is current
// subscribes one of these.
class ReceivedMsgDispatcher : public Tessel::ObjectHandleBase<ReceivedMsgDispatcher>
{
public:
    static const std::uint32_t ReceivedPacketMsg = 1036;

    explicit ReceivedMsgDispatcher(Tessel::MsgServer& handlers) : m_handlers(handlers) {}

    void subscribe(Tessel::ClientMsgServer& server);
    void unsubscribe(Tessel::ClientMsgServer& server);
    std::int32_t onReceivedPacket(std::uint32_t msgId, const void* data, std::int32_t length);

    // A payload without a whole id, or of a module without a handler, is logged and dropped.
    static void dispatch(Tessel::MsgServer& handlers, const void* data, std::int32_t length);

private:
    Tessel::MsgServer& m_handlers;
};
