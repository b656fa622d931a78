#include "client/core/msghandler/EntityRoutedMsgHandler.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/IEntity.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/stream/iStreambuffer.h"

std::int32_t EntityRoutedMsgHandler::handle(std::uint32_t, std::uint8_t subId, const void* data,
                                            std::int32_t length)
{
    std::uint32_t handle = 0;
    if (!data || !checkMsgLengthAtLeast(sizeof(handle), length))
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    in >> handle;
    IEntity* entity = findEntityByHandle(handle);
    if (!entity)
    {
        CLIENT_LOG_E("[EntityMsgHandler::handle]module %d: no entity %u, sub id %d dropped", getModuleId(),
                     handle, subId);
        return 0;
    }
    if (Tessel::ClientMsgServer* messages = entity->getMsgServer())
        messages->fire(subId, in.rest(), length - static_cast<std::int32_t>(sizeof(handle)));
    return 0;
}
