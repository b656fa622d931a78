#include "client/core/msghandler/CSmallGameHandler.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntitySystemKind.h"
#include "client/progression/ISmallGameSys.h"

#include <cstring>

std::int32_t CSmallGameHandler::handle(std::uint32_t, std::uint8_t subId, const void* data,
                                       std::int32_t length)
{
    // Sub ids 1 to 3 carry the entity handle after a 32-bit operation field;
    // every other sub id names no entity.
    std::uint32_t handle = 0;
    if (subId >= 1 && subId <= 3)
    {
        const std::int32_t handleEnd = 8;
        if (!data || !checkMsgLengthAtLeast(handleEnd, length))
            return 0;
        std::memcpy(&handle, static_cast<const std::uint8_t*>(data) + 4, sizeof(handle));
    }
    ISmallGameSys* games = entitySystemOf<ISmallGameSys>(findEntityByHandle(handle), SystemKindSmallGame);
    if (games)
        games->onMessage(subId, data, length);
    return 0;
}
