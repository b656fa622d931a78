#include "client/core/msghandler/MarriageSystemMsgHandler.h"

#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/entity/EntitySystemKind.h"
#include "client/social/IMarriageSystem.h"

std::int32_t MarriageSystemMsgHandler::handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                                              std::int32_t length)
{
    if (IMarriageSystem* marriage =
            entitySystemOf<IMarriageSystem>(m_provider.getMainPlayer(), SystemKindMarriage))
        marriage->handleMessage(ctx, subId, data, length);
    return 0;
}
