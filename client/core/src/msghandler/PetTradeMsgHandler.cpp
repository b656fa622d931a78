#include "client/core/msghandler/PetTradeMsgHandler.h"

#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/economy/IPetTradeCenterSystem.h"
#include "client/entity/EntitySystemKind.h"

std::int32_t PetTradeMsgHandler::handle(std::uint32_t, std::uint8_t subId, const void* data,
                                        std::int32_t length)
{
    IPetTradeCenterSystem* trade =
        entitySystemOf<IPetTradeCenterSystem>(m_provider.getMainPlayer(), SystemKindPetTradeCenter);
    if (trade)
        trade->onMessage(subId, data, length);
    return 0;
}
