#include "client/core/msghandler/AuctionMsgHandler.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgHeadField.h"
#include "client/economy/IAuctionSystem.h"

std::int32_t AuctionMsgHandler::handle(std::uint32_t, std::uint8_t subId, const void* data,
                                       std::int32_t length)
{
    const std::uint8_t* rest = nullptr;
    std::int32_t restLength = 0;
    if (!skipMsgHeadField(data, length, rest, restLength))
        return 0;
    IAuctionSystem* auction = m_provider.getAuctionSystem();
    if (!auction)
    {
        CLIENT_LOG_E("[AuctionMsgHandler::handle]no auction system, sub id %d dropped", subId);
        return 0;
    }
    auction->onMessage(subId, rest, restLength);
    return 0;
}
